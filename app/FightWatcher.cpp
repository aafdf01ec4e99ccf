/*
 * Follows a fight partly by signals and partly by polling. The push signal gathers the hand items
 * on the stage; Look then checks them each frame for new breaks and watches the time scale, while
 * picks and kills are told straight from their signals. The broken flag of a gathered item is
 * shared by LookAtItems and Breaker and marks what has been told or was broken before the push.
 * Without a signal bus no items are gathered, and only changes of speed are told.
 */
#include "FightWatcher.h"

#include "PlayerWords.h"

#include "features/shop/configs/ShopItems.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/items/BaseHandItem.h"
#include "game/flow/controllers/FightLevelInfo.h"
#include "game/flow/data/GameDataModel.h"
#include "game/flow/installers/FightSignals.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Collider.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace app {
namespace {

namespace Signals = Game::FightSignals;

// Every hand item on the stage: the fighters' and the level's traps.
std::vector<Game::BaseHandItem*> HandItemsOnStage(engine::SceneManager& scenes)
{
    std::vector<Game::BaseHandItem*> items;
    const auto collect = [&items](const engine::Scene& scene) {
        for (const engine::SceneObject* root : scene.RootObjects())
            for (Game::BaseHandItem* item : root->GetComponentsInChildren<Game::BaseHandItem>()) items.push_back(item);
    };
    for (int i = 0; i < scenes.SceneCount(); ++i) collect(*scenes.GetSceneAt(i));
    collect(scenes.KeepAliveScene());
    return items;
}

// Two hand items are on opposing sides unless they have owners of the same side; a trap (no
// owner) opposes everyone.
bool Opposes(const Game::BaseHandItem& one, const Game::BaseHandItem& other)
{
    // One missing owner is enough, so two traps oppose each other as well.
    const Game::PersonBase* a = one.ParentPerson();
    const Game::PersonBase* b = other.ParentPerson();
    return !a || !b || a->IsMe() != b->IsMe();
}

} // namespace

// Both remembered time scales start at the current one, so the speed at construction is not told
// as a change.
FightWatcher::FightWatcher(engine::DiContainer& container, const engine::Time& time, Transcript& transcript)
    : m_time(time)
    , m_transcript(transcript)
    , m_signals(container.TryResolve<engine::SignalBus>())
    , m_gameData(container.TryResolve<Modules::Core::Modules::Scripts::Model::GameData::GameDataModel>())
    , m_lastTimeScale(time.TimeScale())
    , m_toldTimeScale(time.TimeScale())
{
    if (!m_signals) return;
    m_pushed = m_signals->Subscribe<int>(Signals::OnPush, [this](int) { OnPush(); });
    m_selected = m_signals->Subscribe<Signals::OnSelectedPayload>(
        Signals::OnSelected, [this](const Signals::OnSelectedPayload& weaponSet) { OnSelected(weaponSet); });
    m_killed = m_signals->Subscribe<Signals::PersonKilledPayload>(Signals::PersonKilled, [this](Game::PersonBase* person) {
        if (person) OnPersonKilled(*person);
    });
}

FightWatcher::~FightWatcher()
{
    if (!m_signals) return;
    m_signals->TryUnsubscribe(m_pushed);
    m_signals->TryUnsubscribe(m_selected);
    m_signals->TryUnsubscribe(m_killed);
}

void FightWatcher::Look()
{
    LookAtItems();
    LookAtTimeScale();
}

void FightWatcher::OnSelected(const std::shared_ptr<Game::WeaponSetItem>& weaponSet)
{
    // A missing set, or one without an id, still gets its line under a general name.
    const std::string named = weaponSet && weaponSet->Id() ? PlayerWords::WeaponSet(*weaponSet->Id()) : "a weapon set";
    m_transcript.Line(fmt::format("your fighter takes up the {}", named));
}

void FightWatcher::OnPush()
{
    m_transcript.Line("\"OnPush\": the fighters run at each other");
    // Gathered once: the sets are equipped by now, and nothing new is handed out mid-fight.
    m_items.clear();
    // Items already destroyed at the push start out marked as broken, so they are neither told as
    // breaking now nor named as a breaker.
    for (Game::BaseHandItem* item : HandItemsOnStage(engine::Engine::Current().Scenes())) m_items.push_back({item, item->IsDestroyed()});
}

void FightWatcher::OnPersonKilled(Game::PersonBase& person)
{
    // The killer is worked out from the victim's CollisionedCollider: the hand item found from
    // that collider's object through its parents. With no collider, or no hand item there, the
    // death is told without a killer.
    const engine::Collider* collider = person.CollisionedCollider();
    const auto* item = collider ? collider->GetSceneObject().GetComponentInParent<Game::BaseHandItem>(true) : nullptr;
    const std::string victim = Who(&person);
    if (!item) {
        m_transcript.Line(fmt::format("{} {}", victim, person.IsMe() ? "die" : "dies"));
        return;
    }
    m_transcript.Line(fmt::format("{} kills {}", Whose(*item), victim));
}

void FightWatcher::LookAtItems()
{
    for (WatchedItem& watched : m_items) {
        const Game::BaseHandItem* item = watched.item.Get();
        // An item that has vanished is passed over without a line, and a told one is not told
        // again.
        if (watched.broken || !item || !item->IsDestroyed()) continue;
        watched.broken = true;
        // A guess by distance, made when the break is noticed: the nearest opposing item still in
        // the fight is named as the breaker.
        WatchedItem* breaker = Breaker(*item);
        const Game::BaseHandItem* other = breaker ? breaker->item.Get() : nullptr;
        const std::string broken = Whose(*item);
        // If a sword and a shield are both destroyed between two looks, the sword's turn finds the
        // shield destroyed but untold, tells both and marks the shield, which the loop then skips.
        // If only the sword is destroyed, the shield is said to break it.
        if (!other) {
            m_transcript.Line(fmt::format("{} breaks", broken));
        } else if (other->IsDestroyed() && !breaker->broken) {
            // Both broke in one clash: told once, here.
            breaker->broken = true;
            m_transcript.Line(fmt::format("{} and {} break each other", Whose(*other), broken));
        } else {
            m_transcript.Line(fmt::format("{} breaks {}", Whose(*other), broken));
        }
    }
}

// Points into m_items, so the result is good only until the next push refills the list. Null means
// no opposing item is left. On equal distances the item gathered first wins.
FightWatcher::WatchedItem* FightWatcher::Breaker(const Game::BaseHandItem& broken)
{
    WatchedItem* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    const glm::vec3 at = broken.GetTransform().Position();
    for (WatchedItem& watched : m_items) {
        const Game::BaseHandItem* candidate = watched.item.Get();
        // An item told broken before is out of the fight.
        if (!candidate || candidate == &broken || watched.broken || !Opposes(*candidate, broken)) continue;
        const float distance = glm::distance(candidate->GetTransform().Position(), at);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &watched;
        }
    }
    return nearest;
}

void FightWatcher::LookAtTimeScale()
{
    // Told once the tween has settled: a frame with the same scale as the one before.
    const float scale = m_time.TimeScale();
    // Exact comparison is enough, since a scale at rest is the same float from frame to frame. For
    // 1, 0.6, 0.3, 0.3 only the fourth frame is told, as 0.3x.
    const bool settled = scale == m_lastTimeScale;
    m_lastTimeScale = scale;
    // A scale that dips and comes back to the told value without resting in between leaves no
    // line.
    if (!settled || scale == m_toldTimeScale) return;
    m_toldTimeScale = scale;
    if (scale >= 1.0f) m_transcript.Line("the game runs at full speed again");
    else m_transcript.Line(fmt::format("slow motion: the game runs at {:g}x speed", scale));
}

std::string FightWatcher::Who(const Game::PersonBase* person) const
{
    if (!person) return "a trap";
    if (person->IsMe()) return "you";
    auto* level = m_gameData ? dynamic_cast<Game::FightLevelInfo*>(m_gameData->AbstractCustomLevelInfo.Get()) : nullptr;
    if (!level) return "the bot";
    const auto& enemies = level->Enemies();
    // The place in the level's enemy list tells the bots apart; -1 stands for a person who is not
    // in it.
    const auto found = std::find_if(enemies.begin(), enemies.end(), [person](const auto& enemy) { return enemy.Get() == person; });
    return PlayerWords::Bot(found == enemies.end() ? -1 : static_cast<int>(found - enemies.begin()), static_cast<int>(enemies.size()));
}

std::string FightWatcher::Whose(const Game::BaseHandItem& item) const
{
    const std::string named = PlayerWords::HandItem(item.GetSceneObject().Name());
    const Game::PersonBase* owner = item.ParentPerson();
    // Handled before Who, which answers "you" for the player and would give "you's". An item
    // without an owner becomes "a trap's".
    if (owner && owner->IsMe()) return "your " + named;
    return fmt::format("{}'s {}", Who(owner), named);
}

} // namespace app

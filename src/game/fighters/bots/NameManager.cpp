/*
 * Supplies display names: the player's own nickname or a fallback, and random entries from a
 * built-in comma-separated list. The list is split once, on the first random request, and kept for
 * the rest of the run. Each request gathers the entries that the caller has not excluded, draws
 * one with the engine's random source and cuts it to the wanted length. No record is kept of the
 * names handed out, so a caller that wants no repeats must pass them back in the ignore set.
 */
#include "game/fighters/bots/NameManager.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Game {
namespace {

// Pieces are kept exactly as they stand between commas, with no trimming and no dropping of empty
// ones: "A,,B" would give "A", "" and "B". The result has at least one entry whatever the list
// holds.
std::vector<std::string> SplitNames()
{
    std::vector<std::string> names;
    std::string_view list = NameManager::LIST_NAME;
    // The loop has no condition and ends at the piece that has no comma after it. For "Pia,Otto"
    // the first pass finds the comma at 3 and takes "Pia"; the second starts at 4, finds none,
    // takes the rest, "Otto", and returns.
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        names.emplace_back(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return names;
        start = comma + 1;
    }
}

} // namespace

// Our own handles: first names and gamer tags, a few longer than a nickname may be.
const char* const NameManager::LIST_NAME =
    "Cato23,Pia,GrumpyPickle,NinjaGolem,RustyGhost,Enzo13,Tomas30,Rhea,Otto,WobblyToast,Olek,Cato,"
    "RapidComet,Arlo,ximenaComet8,quinStorm6,Ada,ShadowRider,flintFalcon7,Saul98,Pixel_Tova,MightyBadger,"
    "Quin,Cosmic_Hugo,Sneaky_Tess,Kai57,jasperOtter4,Grumpy_Kira,Nadia,gretaCat6,Elsa,Mega_Noor,Noor,"
    "Hugo18,FuzzyViper,NoodlePanda,tomasHammer8,piaSlayer8,LaserKnight,Shadow_Ines,Yuri57,katyaCat5,"
    "Ines17,NeonFalcon,RapidGhost,enzoTiger3,CosmicOtter,Iris,Epic_Hugo,Hollis15,Faye70,RustyBadger,"
    "Dex86,GrumpyViper,Marek45,viggoStorm6,Mighty_Yuri,WobblyGhost,NeonWizard,FuzzyWolf,Fuzzy_Linus,"
    "SaltyWolf,Tova78,FrostCat,Greta20,Dara,VelvetFox,umaRaptor7,Tova46,Neon_Sol,SpicyHammer,Faye,"
    "FuzzyFalcon,yannickTiger1,miloRaptor9,Otto15,Yara,Ivo5,catoHammer9,NeonSlayer,Wade44,ShadowToast,"
    "larsOtter3,Anouk,FuzzySlayer,CosmicBadger,StormyBean,MightyStorm,LuckyFox,Dex,LuckyKnight,"
    "Lucky_Gale,bexWizard2,Ximena55,Ivo,QuantumRider,NeonWolf,Ada95,Iris97,Ugo,Ulla69,noorStorm8,Saul62,"
    "Saul,MegaCat,Viggo14,Uma,PixelBadger,Gus,CrimsonKnight,Basil65,Hollis,Laser_Anouk,BravePickle,"
    "Quin53,Oskar54,hanaBlade6,Jonas,Kira,hollisBlade9,Mighty_Ivo,irisSlayer7,RustyPickle,Bex,Cole,"
    "rosaHammer5,Pixel_Arlo,FuzzyGhost,zedPanda9,Jasper,Penn,Brave_Yara,linusGhost6,Tomas,Remy86,"
    "Ninja_Eli,FuzzyTiger,SpicyPickle,StormyDragon,Arlo9,Hollis50,EpicStorm,Nia70,Yannick,Zola,Gale92,"
    "Jade,Enzo,olekCat5,Wilma,Cole76,Ulla,WobblyFalcon,Yuri,Xia,StormyHammer,cyraSlayer1,CrimsonOtter,"
    "Thunder_Milo,Wilma32,Hollis52,MegaKnight,Mira,RustyGolem,Nia,Lena,Gale,Rosa92,RapidFox,Vera,"
    "LuckyComet,Anouk45,Wade,SilentFalcon,Eli,RapidOtter,WobblyKnight,FrostGhost,FuzzyBlade,Shadow_Vito,"
    "GrumpyWolf,HyperRider,tessBlade7,Sasha,WobblyFox,Spicy_Tova,Neon_Zed,CrimsonPanda,coleWolf1,Tomas52,"
    "Ugo33,Hugo17,QuantumFalcon,Hugo,Xia42,Zola69,Wobbly_Wade,Cosmic_Dorian,Basil47,ThunderWolf,Linus51,"
    "linusPickle2,Marek,LaserGolem,tovaGhost7,NeonHammer,TurboSlayer,bexWolf1,fayePickle8,VelvetPickle,"
    "ottoPickle1,SneakyWolf,Lena36,coleDragon8,MightyCat,EpicBadger,SpicyKnight,ottoRaptor6,RustyKnight,"
    "Hyper_Hana,Tess,Petra,Mighty_Hugo,rheaToast3,MightyGhost,LuckyToast,lenaViper7,Lena66,MegaDragon,"
    "FrostToast,HyperWizard,WobblyStorm,Iron_Hugo,Linus,Noor83,Ninja_Elsa,daraPanda2,Nia39,elsaFox3,"
    "olekGhost9,NoodleRider,Zora28,NeonPanda,tessPanda5,FrostOtter,NinjaViper,pennRider1,RapidKnight,"
    "Grumpy_Lena,Zora,Olek3,NoodleTiger,Epic_Arlo,WobblyPickle,NinjaSlayer,miraPanda4,GrumpyDragon,Zed,"
    "CosmicGolem,Tova,Milo34,Otto66,Linus6,Fern73,Hana,Basil,Nadia84,SneakyFox,Viggo,Ines,Katya,LaserCat,"
    "Vera1,SpicyViper,Nia34,Jade13,Tomas9,Ximena,Neon_Lena,Mega_Quin,flintBlade3,Lars,TurboOtter,Bex77,"
    "Dorian,Wade47,Remy,Wren,Rosa,PixelPickle,Rosa48,PixelComet,Kai,Vito,Velvet_Vito,Yuri2,fayeKnight1,"
    "Viggo64,Remy16,HyperBean,LuckyViper,Milo,EpicRider,Oskar,Greta,CosmicComet,StormyPickle,Cyra,Flint,"
    "Fuzzy_Mira,StormySlayer,MightyPanda,Fern,Nia71,Brave_Milo,Bria,Gus47,Sol,PixelWizard,Neon_Penn";

std::string NameManager::GetPlayerName(std::string_view currentUserNickname)
{
    // An empty nickname counts as blank too, because all_of is true for an empty range. The
    // unsigned char parameter matters: std::isspace is undefined for the negative values that a
    // plain char can hold for non-ASCII bytes.
    const bool blank = std::all_of(currentUserNickname.begin(), currentUserNickname.end(), [](unsigned char c) { return std::isspace(c); });
    // A nickname with any visible character comes back unchanged: outer spaces stay, and no length
    // limit is applied here.
    return blank ? NICKNAME_USER_DAFAULT : std::string(currentUserNickname);
}

std::string NameManager::GetRandomName(int maxLength, const std::set<std::string>* ignoreNames)
{
    // Built on the first call and never changed afterwards, which keeps the pointers gathered
    // below valid.
    static const std::vector<std::string> all = SplitNames();
    // A negative limit means no cutting, and 0 gives an empty string. With a limit of 12,
    // "ximenaComet8" fits exactly and stays whole, while "Cosmic_Dorian" has 13 characters and
    // becomes "Cosmic_Doria".
    const auto cut = [maxLength](const std::string& name) {
        return maxLength >= 0 && name.size() > static_cast<std::size_t>(maxLength) ? name.substr(0, static_cast<std::size_t>(maxLength)) : name;
    };
    // A long entry is given cut, so its cut form counts as given too.
    const auto ignored = [&](const std::string& name) { return ignoreNames && (ignoreNames->contains(name) || ignoreNames->contains(cut(name))); };
    // Holds pointers into the full list, so no name is copied until the result is made. The pool
    // is rebuilt on each call, since the ignore set may differ.
    std::vector<const std::string*> pool;
    pool.reserve(all.size());
    for (const std::string& name : all)
        if (!ignored(name)) pool.push_back(&name);
    // Every name was given already: names repeat rather than run out.
    if (pool.empty())
        for (const std::string& name : all) pool.push_back(&name);
    // The upper bound has to be exclusive for the index to stay inside the pool: with 3 names it
    // must be 0, 1 or 2. The pool cannot be empty here, as the fallback refills it from a list of
    // at least one entry.
    const int index = engine::Engine::Current().Random().Range(0, static_cast<int>(pool.size()));
    // Different entries can share a cut form: with a limit of 6, Hollis15 and Hollis50 both come
    // out as "Hollis". Once "Hollis" is in the ignore set, both are passed over.
    return cut(*pool[static_cast<std::size_t>(index)]);
}

} // namespace Game

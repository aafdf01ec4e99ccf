/*
 * Stores bindings, finds the one that answers a request and runs the lifecycle of what it creates.
 * A request climbs from a container to its parents until FindLocal matches; the container holding
 * the match then produces the object, so dependencies and decorators come from there. Produce
 * keeps the decorated result per contract, ProduceUndecorated the bare object per slot, and Adopt
 * takes ownership. Start injects, creates and initializes in that order, and after Dispose the
 * container produces nothing more.
 */
#include "engine/di/DiContainer.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace engine {
namespace {

// "'IAds' with id 'main' while injecting 'CoreLoader'"
std::string Describe(const InjectContext& context)
{
    std::string text = fmt::format("'{}'", context.contract.Name());
    if (!context.id.empty()) text += fmt::format(" with id '{}'", context.id);
    // A direct Resolve and the creation in Start pass void as the consumer, so their messages end
    // before this part.
    if (!context.consumer.IsVoid()) text += fmt::format(" while injecting '{}'", context.consumer.Name());
    return text;
}

// The contracts from the outermost request down to the one that closed the loop.
std::string Chain(const InjectContext& context)
{
    // Starts at the innermost request and puts each parent in front: if A needs B and B needs A,
    // the text reads 'A' -> 'B' -> 'A'.
    std::string chain = fmt::format("'{}'", context.contract.Name());
    for (const InjectContext* at = context.parent; at; at = at->parent) chain.insert(0, fmt::format("'{}' -> ", at->contract.Name()));
    return chain;
}

} // namespace

DiContainer::DiContainer() = default;

DiContainer::DiContainer(DiContainer& parent)
    : m_parent(&parent)
{
}

DiContainer::~DiContainer()
{
    Dispose();
}

std::unique_ptr<DiContainer> DiContainer::CreateSubContainer()
{
    // The non-const *this selects the constructor that takes a parent, not the deleted const copy,
    // so the child starts without bindings of its own.
    return std::make_unique<DiContainer>(*this);
}

void DiContainer::Install(Installer& installer)
{
    installer.m_container = this;
    installer.InstallBindings();
}

Binding& DiContainer::AddBinding(std::initializer_list<TypeId> contracts)
{
    // Allocated separately because m_index and the builder keep pointers to the binding, which
    // must survive growth of m_bindings.
    auto binding = std::make_unique<Binding>();
    binding->sequence = m_nextSequence++;
    for (TypeId contract : contracts) binding->contracts.push_back({contract});
    Binding& added = *binding;
    m_bindings.push_back(std::move(binding));
    for (std::size_t i = 0; i < added.contracts.size(); ++i) m_index[added.contracts[i].type].push_back({&added, i});
    return added;
}

bool DiContainer::RemoveContract(TypeId contract, std::string_view id)
{
    bool removed = false;
    for (auto& binding : m_bindings) {
        if (binding->id != id) continue;
        // A binding that answers other contracts too loses only this one. Objects it already
        // created stay in m_owned until Dispose.
        removed |= std::erase_if(binding->contracts, [&](const BindingContract& c) { return c.type == contract; }) > 0;
    }
    if (!removed) return false;
    // No binding may be left without contracts, since Start reads contracts.front(). The index
    // holds positions within contracts, which the erasing has shifted, so it is rebuilt
    // afterwards.
    std::erase_if(m_bindings, [](const auto& binding) { return binding->contracts.empty(); });
    RebuildIndex();
    return true;
}

void DiContainer::RebuildIndex()
{
    m_index.clear();
    for (auto& binding : m_bindings)
        for (std::size_t i = 0; i < binding->contracts.size(); ++i) m_index[binding->contracts[i].type].push_back({binding.get(), i});
}

bool DiContainer::HasContract(TypeId contract, std::string_view id) const
{
    if (AnswersForItself(contract, id)) return true;
    for (const DiContainer* container = this; container; container = container->m_parent) {
        const auto found = container->m_index.find(contract);
        if (found == container->m_index.end()) continue;
        if (std::any_of(found->second.begin(), found->second.end(), [&](const ContractRef& ref) { return ref.binding->id == id; }))
            return true;
    }
    return false;
}

bool DiContainer::AnswersForItself(TypeId contract, std::string_view id)
{
    return contract == TypeId::Of<DiContainer>() && id.empty();
}

void* DiContainer::ResolveContext(const InjectContext& context)
{
    for (DiContainer* container = this; container; container = container->m_parent) {
        ContractRef match{};
        switch (container->FindLocal(context, match)) {
        // Produced by the container that owns the binding, not the one asked: a parent's cached
        // object is therefore shared by its children and lives as long as the parent.
        case Lookup::Found: return container->Produce(*match.binding, match.contract, context);
        // An ambiguous match ends the search without trying the parents, and FindLocal has logged
        // it even for an optional request.
        case Lookup::Ambiguous: return nullptr;
        case Lookup::Missing:
            if (AnswersForItself(context.contract, context.id)) return container;
            break;
        }
    }
    if (!context.optional) Log::Error("Unable to resolve {}", Describe(context));
    return nullptr;
}

void DiContainer::ResolveAllContext(const InjectContext& context, std::vector<void*>& found)
{
    for (DiContainer* container = this; container; container = container->m_parent) {
        const auto refs = container->m_index.find(context.contract);
        if (refs == container->m_index.end()) continue;
        for (const ContractRef& ref : refs->second) {
            const Binding& binding = *ref.binding;
            // Unlike FindLocal, a condition that holds gives no precedence here: conditional and
            // plain matches are both collected.
            if (binding.id != context.id || (binding.condition && !binding.condition(context))) continue;
            if (void* object = container->Produce(*ref.binding, ref.contract, context)) found.push_back(object);
        }
    }
}

DiContainer::Lookup DiContainer::FindLocal(const InjectContext& context, ContractRef& match)
{
    const auto refs = m_index.find(context.contract);
    if (refs == m_index.end()) return Lookup::Missing;
    const ContractRef* conditional = nullptr;
    const ContractRef* plain = nullptr;
    int conditionalCount = 0;
    int plainCount = 0;
    for (const ContractRef& ref : refs->second) {
        const Binding& binding = *ref.binding;
        if (binding.id != context.id) continue;
        if (!binding.condition) {
            if (plainCount++ == 0) plain = &ref;
        } else if (binding.condition(context)) {
            if (conditionalCount++ == 0) conditional = &ref;
        }
    }
    // Only the winning kind is counted. One holding condition beside two plain bindings resolves
    // to the conditional one; with no holding condition, the same two plain bindings are
    // ambiguous.
    const ContractRef* chosen = conditional ? conditional : plain;
    if (!chosen) return Lookup::Missing;
    const int count = conditional ? conditionalCount : plainCount;
    if (count > 1) {
        Log::Error("Unable to resolve {}: {} bindings match", Describe(context), count);
        return Lookup::Ambiguous;
    }
    match = *chosen;
    return Lookup::Found;
}

void* DiContainer::Produce(Binding& binding, std::size_t index, const InjectContext& context)
{
    if (m_disposed) {
        Log::Error("Unable to resolve {}: the container is disposed", Describe(context));
        return nullptr;
    }
    BindingContract& contract = binding.contracts[index];
    const bool reuse = binding.Scope() != BindingScope::Transient;
    // Kept per contract, because each has its own cast and decorators; a cached binding of two
    // contracts still creates one bare object, through its slot.
    if (reuse && contract.resolved) return contract.resolved;
    if (!binding.factory) {
        Log::Error("Unable to resolve {}: its binding has no target", Describe(context));
        return nullptr;
    }
    if (contract.producing) {
        Log::Error("Circular dependency: {}", Chain(context));
        return nullptr;
    }
    contract.producing = true;
    void* object = ProduceUndecorated(binding, context);
    if (object) object = Decorate(contract.type, contract.cast(object), binding, context);
    contract.producing = false;
    // A failed attempt stores null, which the check above treats as not yet made, so the next
    // resolve tries again.
    if (reuse) contract.resolved = object;
    return object;
}

void* DiContainer::ProduceUndecorated(Binding& binding, const InjectContext& context)
{
    InstanceSlot& slot = SlotOf(binding);
    const bool reuse = binding.Scope() != BindingScope::Transient;
    if (reuse && slot.object) return slot.object;
    // Catches loops that producing misses, such as one that returns to the same binding through
    // another of its contracts.
    if (slot.creating) {
        Log::Error("Circular dependency: {}", Chain(context));
        return nullptr;
    }
    slot.creating = true;
    CreatedInstance created = binding.factory(*this, context);
    slot.creating = false;
    void* object = created.object;
    if (!object) {
        Log::Error("Unable to resolve {}: its target produced nothing", Describe(context));
        return nullptr;
    }
    // Stored before Adopt, whose Initialize call may resolve another contract of this binding and
    // has to find this object.
    if (reuse) slot.object = object;
    Adopt(std::move(created), binding);
    return object;
}

void* DiContainer::Decorate(TypeId contract, void* object, const Binding& binding, const InjectContext& context)
{
    // Decorators apply in the order they were added, so the last one is outermost. Each is adopted
    // with the binding's order and sequence, which places it after the object it wraps for
    // Initialize and before it for Dispose.
    for (const DecoratorBinding& decorator : m_decorators) {
        if (decorator.contract != contract) continue;
        CreatedInstance created = decorator.factory(*this, context, object);
        object = created.object;
        Adopt(std::move(created), binding);
    }
    return object;
}

InstanceSlot& DiContainer::SlotOf(Binding& binding)
{
    // ProduceUndecorated holds this reference while the factory may add other slots; unordered_map
    // keeps references to its elements valid when it grows.
    if (binding.sharesSingle && binding.Scope() == BindingScope::Single) return m_singles[binding.concrete];
    return binding.ownSlot;
}

void DiContainer::Adopt(CreatedInstance created, const Binding& binding)
{
    if (!created.owner) return;
    IInitializable* initializeNow = m_started ? created.initializable : nullptr;
    // Owned before Initialize runs, so objects created during that call come later in m_owned and
    // are destroyed earlier.
    m_owned.push_back({std::move(created), binding.executionOrder, binding.sequence, initializeNow != nullptr});
    if (initializeNow) initializeNow->Initialize();
}

std::vector<std::size_t> DiContainer::OwnedByExecutionOrder() const
{
    // Positions rather than pointers, since m_owned can grow while Start walks the result. Orders
    // 10, -5, 10 with sequences 0, 1, 2 give positions 1, 0, 2.
    std::vector<std::size_t> order(m_owned.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        const OwnedInstance& left = m_owned[a];
        const OwnedInstance& right = m_owned[b];
        if (left.executionOrder != right.executionOrder) return left.executionOrder < right.executionOrder;
        return left.sequence < right.sequence;
    });
    return order;
}

void DiContainer::Start()
{
    if (m_started) {
        Log::Warning("The container is already started");
        return;
    }
    // An injected object may queue more (a config its validator): each round takes those too.
    const auto flushInjectQueue = [this] {
        while (!m_injectQueue.empty()) {
            const auto queue = std::move(m_injectQueue);
            m_injectQueue.clear();
            for (const QueuedInject& queued : queue) queued.inject(*this, queued.object);
        }
    };
    flushInjectQueue();
    // The size is read again on each pass, so bindings added by a factory are reached too.
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        Binding& binding = *m_bindings[i];
        if (!binding.nonLazy) continue;
        const InjectContext context{binding.contracts.front().type, binding.id, TypeId::Of<void>(), nullptr, this, false};
        // Goes straight to Produce, so neither the binding's condition nor competing bindings
        // matter. Only the first contract is made; the others get their cast and decorators when
        // first resolved.
        Produce(binding, 0, context);
    }
    // Factories may have queued objects during the loop, and these must be injected before
    // anything is initialized.
    flushInjectQueue();
    // From here on a new object is initialized as soon as it is created.
    m_started = true;
    for (std::size_t index : OwnedByExecutionOrder()) {
        OwnedInstance& owned = m_owned[index];
        if (!owned.instance.initializable || owned.initialized) continue;
        // Marked before the call, because Initialize may create objects and so move the elements
        // of m_owned, leaving this reference invalid.
        owned.initialized = true;
        owned.instance.initializable->Initialize();
    }
}

void DiContainer::Dispose()
{
    if (m_disposed) return;
    // Set first, so that a Dispose call below that resolves one of this container's bindings gets
    // null, even for a cached object, and adds nothing to m_owned while it is being walked.
    m_disposed = true;
    const auto order = OwnedByExecutionOrder();
    for (auto index = order.rbegin(); index != order.rend(); ++index)
        if (IDisposable* disposable = m_owned[*index].instance.disposable) disposable->Dispose();
    // Newest first: an object goes before the dependencies it was injected with.
    while (!m_owned.empty()) m_owned.pop_back();
}

} // namespace engine

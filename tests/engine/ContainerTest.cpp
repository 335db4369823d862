/*
 * Binds small types in a container context, resolves them, and reads the outcome from a string or
 * an address. Singing types record which arguments and dependencies reached a constructor,
 * services record when they were started and stopped, and birds that need each other provoke
 * errors. Project-wide bindings go into Project().Context(), and a Scene built on that context can
 * override them.
 */
#include "engine/container/SignalBus.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using ContainerTest = Tests::EngineTest;

struct IVoice {
    virtual ~IVoice() = default;
    virtual QString Say() = 0;
};

struct Voice : IVoice {
    explicit Voice(QString word) : word(std::move(word)) {}
    QString Say() override { return word; }
    QString word;
};

struct Echo : IVoice {
    explicit Echo(IVoice& inner) : inner(inner) {}
    QString Say() override { return inner.Say().repeated(2); }
    IVoice& inner;
};

// Stays undefined and unbound: a pointer dependency with no binding arrives as null, so Choir adds
// no "!".
struct Unbound;

struct Choir {
    Choir(int size, IVoice& lead, Named<IVoice, "bass"> bass, Unbound* guest)
        : song(QString::number(size) + lead.Say() + bass->Say() + (guest ? "!" : "")) {}
    QString song;
};

struct Journal {
    QString text;
};

// Writes its letter in upper case on start and in lower case on stop, so one string shows both
// orders.
template <char Letter>
struct Service : IStartable, IStoppable {
    explicit Service(Journal& journal) : journal(journal) {}
    void Initialize() override { journal.text += QChar(Letter).toUpper(); }
    void Dispose() override { journal.text += Letter; }
    Journal& journal;
};

struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};
struct Nest {
    explicit Nest(Lazy<Nest> self) : self(self) {}
    Lazy<Nest> self;
};

TEST_F(ContainerTest, ConstructorsGetArgumentsThenDependenciesFromTheNearestContext) {
    Container& project = Project().Context();
    project.BindSingle<IVoice, Voice>(QString("la"));
    project.Decorate<IVoice, Echo>();
    project.BindNamed<IVoice, Voice>("bass", QString("bom"));
    // 3 comes from the call, "lala" from Voice("la") doubled by Echo, and "bom" from the named
    // binding.
    EXPECT_EQ(project.Make<Choir>(3)->song, "3lalabom");

    Scene scene("Stage", &project);
    scene.Context().BindSingle<IVoice, Voice>(QString("mi"));
    // The scene's own IVoice wins and is not doubled by the project's decorator; "bass" is still
    // found in the parent.
    EXPECT_EQ(scene.Context().Make<Choir>(1)->song, "1mibom");
}

TEST_F(ContainerTest, SinglesAndAliasesShareAnInstanceAndTransientsDoNot) {
    Container& context = Project().Context();
    context.BindSingle<Voice>(QString("la"));
    context.BindAlias<IVoice, Voice>();
    context.BindTransient<Journal>();
    EXPECT_EQ(&context.Resolve<IVoice>(), &context.Resolve<Voice>());
    EXPECT_NE(&context.Resolve<Journal>(), &context.Resolve<Journal>());
}

TEST_F(ContainerTest, ServicesStartInBindingOrderAndStopWithTheContext) {
    // Declared outside the block because the services write to it while the scene is being
    // destroyed.
    Journal journal;
    {
        Scene scene("Stage", nullptr);
        scene.Context().BindInstance(journal);
        scene.Context().BindSelfAndInterfaces<Service<'b'>>();
        scene.Context().BindSelfAndInterfaces<Service<'a'>>();
        scene.Open();
    }
    // Binding b before a tells binding order from alphabetical order; stopping runs in reverse.
    EXPECT_EQ(journal.text, "BAab");
}

TEST_F(ContainerTest, MistakesAreNamed) {
    Container& context = Project().Context();
    context.BindSingle<Hen>();
    context.BindSingle<Egg>();
    context.BindSingle<Nest>();
    EXPECT_THAT([&] { context.Make<Choir>(1); }, ThrowsMessage<Error>(HasSubstr("IVoice")));
    EXPECT_THAT([&] { context.Resolve<Hen>(); }, ThrowsMessage<Error>(HasSubstr("Hen needs itself")));
    // Lazy puts off the lookup, so Nest may refer to itself where Hen and Egg cannot.
    EXPECT_EQ(&*context.Resolve<Nest>().self, &context.Resolve<Nest>());
    EXPECT_THAT([] { SignalBus().Fire(Journal{}); },
                ThrowsMessage<Error>(HasSubstr("signal (anonymous namespace)::Journal")));
}

} // namespace

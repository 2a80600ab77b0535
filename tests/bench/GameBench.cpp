// The game's own figures, each set against the bare loop where that means something. Every screen is
// played by replay's patient child on the fixed clock, so a run plays the same frames every time.
#include "app/GameApplication.h"
#include "app/ScreenManager.h"
#include "bench/Measures.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/PageView.h"
#include "replay/Player.h"
#include "screens/GameScreen.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace bench {
namespace {

using namespace replay;
using Clock = std::chrono::steady_clock;

constexpr std::array dishes{"FruitPie", "BreadPudding", "AppleRoll"};

double seconds(double milliseconds)
{
    return milliseconds / 1000;
}

void settle(Driver& game)
{
    game.waitUntil([] { return !engine::scenes().isChanging(); });
}

void openScreen(Driver& game, std::string_view name)
{
    settle(game);
    game::ScreenManager::open(name);
    // In play a screen is built and its textures finished within the frame that asks for it; opened
    // from here, that would fall to its first frame.
    engine::textures().finishLoading();
    engine::scenes().applyChange();
    settle(game);
}

const engine::PageView* findPages(const engine::Node& node)
{
    if (const auto* pages = dynamic_cast<const engine::PageView*>(&node))
        return pages;
    for (const auto& child : node.children())
        if (const auto* pages = findPages(*child))
            return pages;
    return nullptr;
}

bool tapPicture(Driver& game, std::string_view name)
{
    const engine::Sprite* sprite = game.find(name);
    if (sprite)
        game.tap(spotOf(*sprite));
    return sprite != nullptr;
}

// From wherever the game is, through the selection to the dish on that page, and on to its closing
// screen. False when the child got stuck.
bool playDish(Driver& game, int page)
{
    for (int left = 5; game.screen() != "LevelSelect" && left > 0; --left)
        finishScreen(game);
    settle(game);
    for (int turns = 0; turns < 8; ++turns) {
        const auto* pages = findPages(currentScreen());
        if (!pages || pages->currentPage() == page)
            break;
        tapPicture(game, pages->currentPage() < page ? "BT_Scroll_next.png" : "BT_Scroll_privious.png");
        game.wait(1);
    }
    game.tap(currentScreen().onScreen(384, 540));
    if (!game.waitUntil([&] { return game.screen() != "LevelSelect"; }, 5))
        return false;
    for (int screens = 0; game.screen() != "LastScreen"; ++screens)
        if (screens > 30 || !finishScreen(game))
            return false;
    return true;
}

// How many sprites show, and how many screens' worth of pixels they cover between them.
std::pair<int, double> coverage(const Driver& game)
{
    const engine::Rect screen{{}, engine::visibleSize()};
    double area = 0;
    const auto sprites = game.visibleSprites();
    for (const engine::Sprite* sprite : sprites) {
        const engine::Rect box = sprite->toWorld().apply(engine::Rect{{}, sprite->size()});
        const engine::Vec2 size = screen.clamp(box.max) - screen.clamp(box.min);
        area += static_cast<double>(size.x) * size.y;
    }
    const engine::Vec2 whole = screen.size();
    return {static_cast<int>(sprites.size()), area / (static_cast<double>(whole.x) * whole.y)};
}

double timeDraw(Driver& game)
{
    const auto start = Clock::now();
    game.engine().draw();
    return millisecondsSince(start);
}

template <std::size_t count>
double median(std::array<double, count>& values)
{
    std::ranges::nth_element(values, values.begin() + count / 2);
    return values[count / 2];
}

// The game seconds in DESSERT_BENCH_COUNT_AT, such as "3,20".
std::vector<double> countingTimes()
{
    std::vector<double> times;
    const char* list = std::getenv("DESSERT_BENCH_COUNT_AT");
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const auto comma = rest.find(',');
        times.push_back(std::atof(std::string(rest.substr(0, comma)).c_str()));
        rest = comma == std::string_view::npos ? "" : rest.substr(comma + 1);
    }
    return times;
}

// Under callgrind, which counts instructions alike however loaded the machine is: one draw of the
// game and one frame of the bare loop at each of those times, each dumped as a profile of its own.
// With LP_NUM_THREADS=0 the rasteriser runs in this thread, and all of its work is counted.
void countDraws(Driver& game, BareLoop& bare, const std::vector<double>& times)
{
    std::size_t next = 0;
    game.afterFrame = [&] {
        if (next == times.size() || game.now() < times[next])
            return;
        ++next;
        const auto counted = [](const std::function<void()>& draw, const std::string& label) {
            draw(); // the first pays for what a draw sets up once
            CALLGRIND_TOGGLE_COLLECT;
            draw();
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT(label.c_str());
        };
        counted([&] { game.engine().draw(); }, engine::formatted("game at %.2f s", game.now()));
        counted([&] { bare.frame(); }, "bare loop");
    };
    finishScreen(game);
    game.afterFrame = nullptr;
}

// Plays the screen through, drawing every frame. A frame that draws nearly as slowly as the slowest
// so far is drawn nine times more, each time followed by a frame of the bare loop, since the load of a
// shared machine changes from one moment to the next; the medians of the ten stand for them. The
// busiest frame is the slowest draw and update together, and the slowest draw alone is kept too, since
// the update of the frame that builds the next screen is mostly that building.
void screenFrames(benchmark::State& state, const std::string& name)
{
    for (auto _ : state) {
        Driver game({});
        BareLoop bare;
        openScreen(game, name);
        if (const auto times = countingTimes(); !times.empty()) {
            countDraws(game, bare, times);
            continue;
        }
        struct Busiest
        {
            double draw = 0;
            double update = 0;
            double bare = 0;
            double at = 0;
            std::pair<int, double> shown;
        };
        Busiest busiest;
        Busiest slowestDraw;
        double drawSum = 0;
        double updateSum = 0;
        double updateMost = 0;
        int frames = 0;
        game.afterFrame = [&] {
            const double update = game.lastStepSeconds() * 1000;
            std::array<double, 10> draws{timeDraw(game)};
            if (draws[0] > 0.9 * std::min(busiest.draw, slowestDraw.draw)) {
                // Its first frame after the game's pays for the change of context, and is not counted.
                bare.frame();
                std::array<double, 10> bares{bare.time()};
                for (std::size_t i = 1; i < draws.size(); ++i) {
                    draws[i] = timeDraw(game);
                    bare.frame();
                    bares[i] = bare.time();
                }
                const double draw = median(draws);
                const Busiest frame{draw, update, median(bares), game.now(), coverage(game)};
                if (draw + update > busiest.draw + busiest.update)
                    busiest = frame;
                if (draw / frame.bare > slowestDraw.draw / std::max(slowestDraw.bare, 1e-9))
                    slowestDraw = frame;
            }
            drawSum += draws[0];
            updateSum += update;
            updateMost = std::max(updateMost, update);
            ++frames;
        };
        if (!finishScreen(game))
            state.SkipWithError("the child could not finish the screen");
        game.afterFrame = nullptr;

        state.SetIterationTime(seconds(busiest.draw + busiest.update));
        state.counters["draw_ms"] = busiest.draw;
        state.counters["update_ms"] = busiest.update;
        state.counters["bare_ms"] = busiest.bare;
        state.counters["x_bare"] = (busiest.draw + busiest.update) / busiest.bare;
        state.counters["at_s"] = busiest.at;
        state.counters["sprites"] = busiest.shown.first;
        state.counters["screens_covered"] = busiest.shown.second;
        state.counters["draw_x_bare"] = slowestDraw.draw / slowestDraw.bare;
        state.counters["draw_at_s"] = slowestDraw.at;
        state.counters["mean_draw_ms"] = drawSum / std::max(frames, 1);
        state.counters["mean_update_ms"] = updateSum / std::max(frames, 1);
        state.counters["most_update_ms"] = updateMost;
        state.counters["frames"] = frames;
    }
}

// A whole dish as replay plays it, with no drawing: wall time from its first screen to its closing one.
void wholeDish(benchmark::State& state, int page)
{
    for (auto _ : state) {
        Driver game({});
        finishScreen(game);
        double updateSum = 0;
        double updateMost = 0;
        int frames = 0;
        game.afterFrame = [&] {
            updateSum += game.lastStepSeconds() * 1000;
            updateMost = std::max(updateMost, game.lastStepSeconds() * 1000);
            ++frames;
        };
        const double gameStart = game.now();
        const auto start = Clock::now();
        if (!playDish(game, page))
            state.SkipWithError("the child got stuck");
        state.SetIterationTime(seconds(millisecondsSince(start)));
        state.counters["game_s"] = game.now() - gameStart;
        state.counters["mean_update_ms"] = updateSum / std::max(frames, 1);
        state.counters["most_update_ms"] = updateMost;
        game.afterFrame = nullptr;
    }
}

// Each time from nothing: no scene and no texture, so every picture is read and decoded, up to the
// moment when all of them are on the device and the screen could be drawn.
void buildScreen(benchmark::State& state, const std::string& name)
{
    Driver game({});
    settle(game);
    for (auto _ : state) {
        engine::scenes().clear();
        engine::releaseFramePool();
        engine::textures().freeUnused();
        const auto start = Clock::now();
        game::ScreenManager::open(name);
        engine::textures().finishLoading();
        state.SetIterationTime(seconds(millisecondsSince(start)));
    }
    engine::scenes().clear();
    engine::releaseFramePool();
}

// From nothing to the first frame drawn.
void launch(benchmark::State& state)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            Driver game({});
            game.frame();
            game.engine().draw();
            state.SetIterationTime(seconds(millisecondsSince(start)));
        }
    }
}

// Thirty dishes in turn in one launch, with a frame in ten drawn.
void memory(benchmark::State& state)
{
    for (auto _ : state) {
        Driver game({});
        int frame = 0;
        game.afterFrame = [&] {
            if (++frame % 10 == 0)
                game.engine().draw();
        };
        std::vector<double> resident;
        const auto start = Clock::now();
        for (int dish = 0; dish < 30; ++dish) {
            if (!playDish(game, dish % 3)) {
                state.SkipWithError("the child got stuck");
                break;
            }
            resident.push_back(residentMegabytes());
        }
        state.SetIterationTime(seconds(millisecondsSince(start)) / 30);
        game.afterFrame = nullptr;
        if (resident.size() < 30)
            continue;
        state.counters["rss_6th_mb"] = resident[5];
        state.counters["rss_30th_mb"] = resident[29];
        state.counters["growth_mb"] = resident[29] - resident[5];
        if (bareLoopMegabytes > 0)
            state.counters["above_bare_mb"] = *std::ranges::max_element(resident) - bareLoopMegabytes;
    }
}

// Reads of a stored setting, alone and once a frame: how many file calls they add.
void settingRead(benchmark::State& state)
{
    Driver game({});
    openScreen(game, "LevelSelect");
    game.wait(1);
    const auto countCalls = [&] {
        const FileCalls before = fileCalls();
        game.wait(10);
        const FileCalls after = fileCalls();
        return FileCalls{after.reads - before.reads, after.writes - before.writes};
    };
    // A key written once; writing its own value again changes nothing.
    engine::settings().setInt("benchReads", 1);
    game.frame();
    const FileCalls idle = countCalls();
    game.afterFrame = [] {
        benchmark::DoNotOptimize(engine::settings().getBool("isSoundOn"));
        engine::settings().setInt("benchReads", engine::settings().getInt("benchReads"));
    };
    const FileCalls reading = countCalls();
    game.afterFrame = nullptr;
    state.counters["extra_reads_per_frame"] = static_cast<double>(reading.reads - idle.reads) / 600;
    state.counters["extra_writes_per_frame"] = static_cast<double>(reading.writes - idle.writes) / 600;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::settings().getInt("benchReads"));
}

// Every effect is decoded whole when it first plays; this times the slowest, again and again.
void soundDecode(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0)
        return state.SkipWithError("no audio");
    const auto decode = [](const std::filesystem::path& file) {
        const auto start = Clock::now();
        Mix_FreeChunk(Mix_LoadWAV(file.c_str()));
        return millisecondsSince(start);
    };
    std::filesystem::path slowest;
    double most = 0;
    double all = 0;
    int count = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::findAssetDirectory(game::programName))) {
        if (entry.path().extension() != ".mp3" && entry.path().extension() != ".wav")
            continue;
        // Music streams as it plays: opening it is all that it costs at once.
        if (entry.path().filename() == game::musicFile) {
            const auto start = Clock::now();
            Mix_FreeMusic(Mix_LoadMUS(entry.path().c_str()));
            state.counters["music_open_ms"] = millisecondsSince(start);
            continue;
        }
        const double spent = decode(entry.path());
        all += spent;
        ++count;
        if (spent > most)
            std::tie(most, slowest) = std::tie(spent, entry.path());
    }
    state.SetLabel(slowest.filename().string());
    state.counters["sounds"] = count;
    state.counters["all_ms"] = all;
    for (auto _ : state)
        state.SetIterationTime(seconds(decode(slowest)));
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

benchmark::internal::Benchmark* timed(benchmark::internal::Benchmark* bench)
{
    return bench->Unit(benchmark::kMillisecond)->UseManualTime();
}

} // namespace

void registerGame()
{
    timed(benchmark::RegisterBenchmark("Memory", memory))->Iterations(1);
    timed(benchmark::RegisterBenchmark("Launch", launch))->Iterations(5);
    for (const auto name : game::ScreenManager::names())
        timed(benchmark::RegisterBenchmark(("Build/" + std::string(name)).c_str(), buildScreen,
                                           std::string(name)))
            ->Iterations(5);
    for (const auto name : game::ScreenManager::names())
        timed(benchmark::RegisterBenchmark(("Frames/" + std::string(name)).c_str(), screenFrames,
                                           std::string(name)))
            ->Iterations(1);
    for (int page = 0; page < 3; ++page)
        timed(benchmark::RegisterBenchmark((std::string("Dish/") + dishes[page]).c_str(), wholeDish, page))
            ->Iterations(1);
    timed(benchmark::RegisterBenchmark("SoundDecode", soundDecode))->Iterations(10);
    benchmark::RegisterBenchmark("SettingRead", settingRead)->Unit(benchmark::kNanosecond);
}

} // namespace bench

// The platform SDK binding over the stand-in library: one request round trip (issue, pump, callback) and the
// release of 10,000 proxies. Run from the repository root (the library lies beside this program).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Paths.h"
#include "platform/sdk/Account.h"
#include "platform/sdk/NativeLibrary.h"
#include "platform/sdk/Orbit.h"
#include "platform/sdk/Quessa.h"
#include "platform/sdk/RuntimeProxies.h"

namespace {

using namespace orbit;

struct Sdk {
    Sdk() {
        char pattern[] = "/tmp/orbitsdk-bench-XXXXXX";
        folder = mkdtemp(pattern);
        NativeLibrary::SetDataFolder(folder, rt::Paths::AssetsRoot() + "/orbitsdk/OrbitSdkSeed.json");
        auto gateway = NewProxy<Gateway>(Gateway::EnvironmentType::Dev);
        auto options = NewProxy<OrbitOption>();
        options->SetSystemEnabled(OrbitServer::Main, true);
        Orbit::Initialize(NewProxy<Product>("k", "Bench", "1", "", ""), Language::ENGLISH,
                          NewProxy<ServerInfo>(gateway), {}, {}, options);
        Account::AnonymousCreate([this](uint64_t, std::shared_ptr<AccountResult> r, OrbitError, auto) {
            user = r ? r->User() : nullptr;
        });
        Orbit::Pump();
    }
    ~Sdk() {
        user.reset();
        Orbit::Terminate();
        Orbit::Pump();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::string folder;
    std::shared_ptr<User> user;
};

Sdk& TheSdk() {
    static Sdk sdk;
    return sdk;
}

// A resumed-login round trip with an unknown token: the stand-in's own work is one map look-up, so most of
// the time is the binding's (functor, operation proxy, connect, dispatch, status proxy, release).
void BM_RequestRoundTrip(benchmark::State& state) {
    TheSdk();
    int delivered = 0;
    for (auto _ : state) {
        auto op = Account::ResumeLogin(
            "", [&](uint64_t, std::shared_ptr<AccountResult>, OrbitError, auto) { ++delivered; });
        Orbit::Pump();
        benchmark::DoNotOptimize(op);
    }
    if (delivered != state.iterations()) state.SkipWithError("a callback went missing");
}
BENCHMARK(BM_RequestRoundTrip);

void BM_Dispose10000Proxies(benchmark::State& state) {
    TheSdk();
    std::vector<std::shared_ptr<Quessa::Catalog::IncludeFulfillmentsT>> proxies;
    for (auto _ : state) {
        state.PauseTiming();
        proxies.clear();
        for (int i = 0; i < 10000; ++i) proxies.push_back(NewProxy<Quessa::Catalog::IncludeFulfillmentsT>());
        state.ResumeTiming();
        for (auto& p : proxies) p->Dispose();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Dispose10000Proxies)->Unit(benchmark::kMillisecond);

}  // namespace

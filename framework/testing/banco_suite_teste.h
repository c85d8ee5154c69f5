#pragma once
// Fixture base of the tests that share one fresh database per suite: created before the
// suite's first test and dropped after its last (test support, header only).

#include <gtest/gtest.h>

#include <memory>

namespace framework::teste {

// Banco is the test database (testsupport::BancoTeste, teste::BancoSessao); Base the fixture
// the suite builds on. A suite that prepares more rows for all its tests overrides
// SetUpTestSuite and calls this one first.
template <class Banco, class Base = ::testing::Test>
class TesteComBanco : public Base {
protected:
    static void SetUpTestSuite() { banco_ = std::make_unique<Banco>(); }
    static void TearDownTestSuite() { banco_.reset(); }

    inline static std::unique_ptr<Banco> banco_;
};

}  // namespace framework::teste

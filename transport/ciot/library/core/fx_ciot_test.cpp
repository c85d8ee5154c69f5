#include "transport/ciot/library/core/fx_ciot.h"

#include <gtest/gtest.h>

#include <vector>

#include "transport/ciot/library/core/contratos.h"

namespace transport::ciot {
namespace {

TEST(ComponenteCIOT, CodesSchemasAndModel) {
    const struct {
        int cStat;
        bool confirmado;
        bool processado;
    } kCasos[] = {{100, true, true},  {110, false, true},  {150, true, true}, {301, false, true},
                  {302, false, true}, {101, false, false}, {0, false, false}};
    for (const auto& c : kCasos) {
        EXPECT_EQ(TFxCIOT::cStatConfirmado(c.cStat), c.confirmado) << c.cStat;
        EXPECT_EQ(TFxCIOT::cStatProcessado(c.cStat), c.processado) << c.cStat;
    }
    TFxCIOT ciot;
    for (int i = 0; i <= static_cast<int>(TLayOutCIOT::LayANTT); ++i)
        for (double versao : {0.0, 5.0, 9.99})
            EXPECT_TRUE(ciot.GerarNomeArqSchema(static_cast<TLayOutCIOT>(i), versao).isEmpty());
    EXPECT_EQ(TFxCIOT::IdentificaSchema("<qualquer/>"), TSchemaCIOT::schEnviar);
    EXPECT_EQ(ciot.GetNomeModeloDFe(), "CIOT");
    EXPECT_TRUE(ciot.GetNameSpaceURI().isEmpty());
    EXPECT_EQ(ciot.Status(), TStatusFxCIOT::stCIOTIdle);
    EXPECT_EQ(ciot.Contratos().Count(), 0);
    EXPECT_EQ(&ciot.Contratos().FxCIOT(), &ciot);
}

TEST(ComponenteCIOT, StatusChangesAreReportedOnce) {
    TFxCIOT ciot;
    std::vector<TStatusFxCIOT> vistos;
    ciot.OnStatusChange = [&](TFxCIOT& c) { vistos.push_back(c.Status()); };
    ciot.SetStatus(TStatusFxCIOT::stCIOTIdle);
    ciot.SetStatus(TStatusFxCIOT::stCIOTEnviar);
    ciot.SetStatus(TStatusFxCIOT::stCIOTEnviar);
    ciot.SetStatus(TStatusFxCIOT::stCIOTIdle);
    EXPECT_EQ(vistos,
              (std::vector<TStatusFxCIOT>{TStatusFxCIOT::stCIOTEnviar, TStatusFxCIOT::stCIOTIdle}));
    // Without a mail component the base raises and the status ends idle.
    vistos.clear();
    EXPECT_THROW(ciot.EnviarEmail("a@example.com", "x"), dfe::EFxDFeException);
    EXPECT_EQ(ciot.Status(), TStatusFxCIOT::stCIOTIdle);
    EXPECT_EQ(vistos,
              (std::vector<TStatusFxCIOT>{TStatusFxCIOT::stCIOTEmail, TStatusFxCIOT::stCIOTIdle}));
}

}  // namespace
}  // namespace transport::ciot

/*
 * Checks two of the DANFSe wording functions and the value formats by exact string comparison, so
 * a change of accent, spacing or punctuation in those texts fails here. Two tests walk a table of
 * cases through RegimeEspecial and Beneficio; the third calls the formatters directly, mostly at
 * the values where their output changes form.
 */
#include "nfse/library/danfse/core/textos_danfse.h"

#include <gtest/gtest.h>

#include "nfse/library/danfse/core/formatos_danfse.h"
#include "nfse/library/model/core/nfse.h"

namespace nfse::library::danfse {
namespace {

using R = TnfseRegimeEspecialTributacao;

TEST(TextosDANFSe, SpecialRegimesNameTheirSevenKindsAndNoneOtherwise) {
    // The last two rows hold members that have no text of their own, so giving them one in
    // RegimeEspecial means changing this table.
    const std::pair<R, const char*> casos[] = {
        {R::retMicroempresaMunicipal, "Microempresa Municipal"},
        {R::retEstimativa, "Estimativa"},
        {R::retSociedadeProfissionais, "Sociedade Profissionais"},
        {R::retCooperativa, "Cooperativa"},
        {R::retOutros, "Outros"},
        {R::retISSQNAutonomos, "Autonomos"},
        {R::retNotarioRegistrador, "Notario Registrador"},
        {R::retNenhum, "Nenhum"},
        {R::retMicroempresarioIndividual, "Nenhum"},
        {R::retLucroReal, "Nenhum"},
    };
    for (const auto& [regime, texto] : casos)
        EXPECT_EQ(RegimeEspecial(regime), QString::fromUtf8(texto)) << texto;
}

TEST(TextosDANFSe, MunicipalBenefitByTheAuthoritysCodeFirst) {
    TNFSe n;
    // The last row separates an unknown code from an empty one: 9 is not replaced by the
    // document's tbIsencao.
    const struct {
        const char* daNota;
        TtpBM doDocumento;
        const char* esperado;
    } casos[] = {
        {"", TtpBM::tbNenhum, "-"},
        {"", TtpBM::tbIsencao, "Isenção"},
        {"", TtpBM::tbReducaoBCperc, "Redução da BC (em porcentagem)"},
        {" 3 ", TtpBM::tbIsencao, "Redução da BC (em valor)"},
        {"4", TtpBM::tbNenhum, "Alíquota Diferenciada"},
        {"9", TtpBM::tbIsencao, "-"},
    };
    // One document serves all the rows, so both codes are written on each pass; otherwise a row
    // would inherit a code from the row before.
    for (const auto& c : casos) {
        n.infNFSe.valores.tpBM = QString::fromUtf8(c.daNota);
        n.Servico.Valores.tribMun.tpBM = c.doDocumento;
        EXPECT_EQ(Beneficio(n), QString::fromUtf8(c.esperado)) << c.esperado;
    }
}

TEST(TextosDANFSe, ValueFormats) {
    const auto C = [](double v) { return Currency::FromDoubleBankers(v); };
    EXPECT_EQ(Moeda(C(1234.56)), "R$ 1.234,56");
    EXPECT_EQ(Moeda(C(0)), "-");
    EXPECT_EQ(Moeda(C(-1)), "-");
    EXPECT_EQ(MoedaSempre(C(0)), "R$ 0,00");
    EXPECT_EQ(Percentual(C(4.5)), "4,50%");
    EXPECT_EQ(Percentual(C(0)), "-");
    EXPECT_EQ(Numero(C(1234567.891)), "1.234.567,89");
    // 65 and 66 characters sit on the two sides of the cut.
    EXPECT_EQ(Nome(QString(65, 'a')), QString(65, 'a'));
    EXPECT_EQ(Nome(QString(66, 'a')), QString(65, 'a') + "...");
    EXPECT_EQ(Endereco("Rua", "1", "", "Centro"), "Rua, 1, Centro");
    EXPECT_EQ(Endereco("Rua", "1", "Apto 2", "Centro"), "Rua, 1, Apto 2, Centro");
    // In order: five digits filled on the right, seven filled on the left, punctuation dropped, a
    // short number, and no digits.
    const std::pair<const char*, const char*> ceps[] = {{"80010", "80010-000"},
                                                        {"1001000", "01001-000"},
                                                        {"01.001-000", "01001-000"},
                                                        {"123", "00000-123"},
                                                        {"", ""}};
    for (const auto& [cep, esperado] : ceps)
        EXPECT_EQ(CEP(QString::fromUtf8(cep)), QString::fromUtf8(esperado)) << cep;
    EXPECT_EQ(Documento("12345678909"), "123.456.789-09");
    EXPECT_EQ(Fone("41999998888"), "(41) 99999-8888");
    EXPECT_EQ(Data(0), "");
}

}  // namespace
}  // namespace nfse::library::danfse

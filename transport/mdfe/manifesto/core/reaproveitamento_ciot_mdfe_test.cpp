// Reusing a confirmed CIOT operation in a manifest: what the manifest lacks is taken, what it
// has is compared and listed, plates and the operation's situation refuse.
#include "transport/mdfe/manifesto/core/reaproveitamento_ciot_mdfe.h"

#include "platform/base/recusa.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/testing/operacao_ciot_mdfe_teste.h"
#include "transport/testing/erro_transporte_teste.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

using platform::base::Currency;
namespace msg = mensagens_reaproveitamento_ciot;

// For literals that are known to parse, as the result is dereferenced without a check.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// The shared confirmed operation with the values these tests depend on: the id the link uses, a
// plate in lower case without hyphen, a three-day period and one driver with a 13-character name.
TRascunhoCIOT Operacao() {
    TRascunhoCIOT o = teste::OperacaoCIOTConfirmada();
    o.Id = 7;
    o.Placa = "abc1234";
    o.Inicio = 46400.5;  // 2027-01-13 12:00
    // This is 2027-01-16 12:00, so 46401.0 lies inside the period and 46404.0 after it.
    o.Fim = 46403.5;
    o.Motoristas = {{"52998224725", "JOSE DA SILVA", "123"}};
    return o;
}

// Narrows the shared helper to ERecusa, the type both refusals throw, so tests can compare the
// message text.
QString Erro(const std::function<void()>& f) {
    return ::transport::teste::Erro<platform::base::ERecusa>(f, QStringLiteral("(nenhum erro)"));
}

// The default manifest has no plate, places, drivers, contractor or weight unit, so each step of
// the plan takes its filling branch and none has anything to compare.
TEST(ReaproveitamentoCIOTMDFe, AnEmptyManifestTakesEverything) {
    TDadosReaproveitamentoMDFe atual;
    const TReaproveitamentoCIOTMDFe p = PlanejarReaproveitamentoCIOT(atual, Operacao(), "SP", "RJ");
    EXPECT_TRUE(p.Divergencias.isEmpty()) << p.Divergencias.join('|').toStdString();
    // The plate is copied as the operation writes it, not turned into capitals.
    EXPECT_EQ(p.Viagem.Placa, "abc1234");
    EXPECT_EQ(p.Viagem.NCM, "10019900");
    EXPECT_EQ(p.Viagem.CEPOrigem, "01001-000");
    EXPECT_EQ(p.Viagem.CEPDestino, "20040-002");
    EXPECT_EQ(p.Viagem.Inicio, 46400.5);
    EXPECT_EQ(p.Viagem.UnidadePeso, 1) << "without a unit the weight is in kg";
    EXPECT_EQ(p.Viagem.Peso, M("12000"));
    EXPECT_EQ(p.Carregamento, (TLocalViagemMDFe{3550308, "SP"}));
    EXPECT_EQ(p.Descarregamento, (TLocalViagemMDFe{3304557, "RJ"}));
    EXPECT_EQ(p.DocumentoContratante, "11222333000181");
    // Asserted rather than expected, since the next line indexes the list and must not run on an
    // empty one.
    ASSERT_EQ(p.Motoristas.size(), 1);
    EXPECT_EQ(p.Motoristas[0].CPF, "52998224725");
}

// One manifest field against the operation's per case: the differences listed.
TEST(ReaproveitamentoCIOTMDFe, WhatTheManifestHasIsComparedNotOverwritten) {
    // Each case starts from an empty manifest and the standard operation; preparar sets just the
    // fields under test, so whatever is listed comes from them.
    struct Caso {
        const char* nome;
        std::function<void(TDadosReaproveitamentoMDFe&, TRascunhoCIOT&)> preparar;
        QStringList divergencias;
    };
    // An empty expected list means the values count as equal despite being written differently, or
    // that the value lies within what the operation allows.
    const QList<Caso> casos = {
        {"plate with a hyphen, operation's in lower case",
         [](auto& a, auto&) { a.Viagem.Placa = "ABC-1234"; },
         {}},
        {"NCM differs", [](auto& a, auto&) { a.Viagem.NCM = "22030000"; }, {"NCM"}},
        {"CEP equal without its hyphen",
         [](auto& a, auto&) { a.Viagem.CEPOrigem = "01001000"; },
         {}},
        {"unloading CEP differs",
         [](auto& a, auto&) { a.Viagem.CEPDestino = "20040-003"; },
         {"CEP de descarregamento"}},
        {"12 t against 12,000 kg",
         [](auto& a, auto&) {
             // 12 × 1000 is exactly the operation's 12000 kg.
             a.Viagem.Peso = M("12");
             a.Viagem.UnidadePeso = 2;
         },
         {}},
        {"12.5 t against 12,000 kg",
         [](auto& a, auto&) {
             // 12.5 × 1000 is 12500, which is not 12000.
             a.Viagem.Peso = M("12.5");
             a.Viagem.UnidadePeso = 2;
         },
         {"Peso bruto"}},
        {"11,999 kg",
         [](auto& a, auto&) {
             // In kilograms the weights are compared directly, with no tolerance: one kilogram
             // less is already a difference.
             a.Viagem.Peso = M("11999");
             a.Viagem.UnidadePeso = 1;
         },
         {"Peso bruto"}},
        {"start before the operation's",
         [](auto& a, auto&) { a.Viagem.Inicio = 46399.0; },
         {QString::fromUtf8("Início da viagem")}},
        {"start after the operation's end",
         [](auto& a, auto&) { a.Viagem.Inicio = 46404.0; },
         {QString::fromUtf8("Início da viagem")}},
        {"start inside the operation", [](auto& a, auto&) { a.Viagem.Inicio = 46401.0; }, {}},
        {"two loading places",
         [](auto& a, auto&) {
             // The first place matches and the second does not, and that single mismatch is enough
             // for the label.
             a.Carregamentos = {3550308, 3509502};
         },
         {QString::fromUtf8("Município de carregamento")}},
        {"the same loading place", [](auto& a, auto&) { a.Carregamentos = {3550308}; }, {}},
        {"unloading UF differs",
         [](auto& a, auto&) { a.UFFinal = "MG"; },
         {"UF de descarregamento"}},
        {"another contractor",
         [](auto& a, auto&) {
             // Without this flag the document below would be ignored and the operation's
             // contractor planned instead.
             a.TemContratante = true;
             a.DocumentoContratante = "52998224725";
         },
         {"CPF ou CNPJ do contratante"}},
        {"a driver not in the operation",
         [](auto& a, auto&) { a.CPFsMotoristas = {"11144477735"}; },
         {"Motoristas"}},
        {"a driver's name longer than the column",
         [](auto& a, auto&) { a.LimiteNomeMotorista = 10; },
         {"Nome do motorista excede o limite do MDF-e"}},
        {"two differences at once",
         [](auto& a, auto&) {
             // The expected list is compared in order, and the merge handles NCM before the
             // loading CEP.
             a.Viagem.NCM = "1";
             a.Viagem.CEPOrigem = "2";
         },
         {"NCM", "CEP de carregamento"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Built anew for each case, so what one case sets cannot reach the next.
        TDadosReaproveitamentoMDFe atual;
        TRascunhoCIOT operacao = Operacao();
        c.preparar(atual, operacao);
        const TReaproveitamentoCIOTMDFe p =
            PlanejarReaproveitamentoCIOT(atual, operacao, "SP", "RJ");
        EXPECT_EQ(p.Divergencias, c.divergencias) << p.Divergencias.join('|').toStdString();
    }
}

TEST(ReaproveitamentoCIOTMDFe, ThePlanKeepsWhatTheManifestHas) {
    TDadosReaproveitamentoMDFe atual;
    // A zero weight counts as missing, so it is filled, but in the manifest's own unit.
    atual.Viagem.Peso = M("0");
    atual.Viagem.UnidadePeso = 2;
    atual.Carregamentos = {3550308};
    atual.CPFsMotoristas = {"52998224725"};
    // Shorter than the driver's name on purpose: the limit is not checked when the manifest
    // already has drivers, so no difference may appear.
    atual.LimiteNomeMotorista = 5;
    TRascunhoCIOT o = Operacao();
    o.Peso = M("12345");
    // The empty loading state has no effect here, because the manifest already lists a loading
    // place.
    TReaproveitamentoCIOTMDFe p = PlanejarReaproveitamentoCIOT(atual, o, "", "RJ");
    EXPECT_EQ(p.Viagem.Peso, M("12.345")) << "kg to ton";
    EXPECT_EQ(p.Carregamento, TLocalViagemMDFe{}) << "the manifest's place stays";
    EXPECT_TRUE(p.Motoristas.isEmpty()) << "the manifest's drivers stay";
    EXPECT_TRUE(p.Divergencias.isEmpty());
    // Another weight unit: nothing copied.
    atual.Viagem.UnidadePeso = 3;
    // Unit 3 is neither kilograms nor tons, so the weight remains zero.
    EXPECT_EQ(PlanejarReaproveitamentoCIOT(atual, o, "", "").Viagem.Peso, Currency());
    // The UF of the operation's municipality unknown: no place planned.
    EXPECT_EQ(PlanejarReaproveitamentoCIOT({}, o, "", "").Descarregamento, TLocalViagemMDFe{});
    // Additional contractors, another modality or a bad document: the contractor never set.
    TRascunhoCIOT adicionais = o;
    // One additional contractor is enough to skip the contractor step, even though modality and
    // document would qualify.
    adicionais.ContratantesAdicionais = {"52998224725"};
    EXPECT_TRUE(
        PlanejarReaproveitamentoCIOT({}, adicionais, "", "").DocumentoContratante.isEmpty());
    // This contractor differs from the operation's, yet nothing is listed, because the skipped
    // step does not compare either.
    TDadosReaproveitamentoMDFe outro;
    outro.TemContratante = true;
    outro.DocumentoContratante = "52998224725";
    EXPECT_TRUE(PlanejarReaproveitamentoCIOT(outro, adicionais, "", "").Divergencias.isEmpty());
    // Here the additional contractors are absent again and the modality alone keeps the contractor
    // out.
    TRascunhoCIOT fracionada = o;
    fracionada.Modalidade = kModalidadeFracionadaCIOT;
    EXPECT_TRUE(
        PlanejarReaproveitamentoCIOT({}, fracionada, "", "").DocumentoContratante.isEmpty());
    // An 11-digit document qualifies; one of 13 digits fails, and so does one of 14 characters
    // that contains letters.
    EXPECT_TRUE(ContratanteLotacaoCIOT("LOTACAO", "52998224725"));
    EXPECT_FALSE(ContratanteLotacaoCIOT("LOTACAO", "1122233300018"));
    EXPECT_FALSE(ContratanteLotacaoCIOT("LOTACAO", "12ABC34501DE35"));
}

// The refusal comes before the places are planned, so both states can be left empty.
TEST(ReaproveitamentoCIOTMDFe, PlatesThatDifferRefuse) {
    TDadosReaproveitamentoMDFe atual;
    atual.Viagem.Placa = "XYZ-9999";
    EXPECT_EQ(Erro([&] { PlanejarReaproveitamentoCIOT(atual, Operacao(), "", ""); }),
              msg::kPlacaDiverge);
}

// The manifest being edited, as the reuse reads and changes it.
class EdicaoFalsa : public IEdicaoReaproveitamentoCIOTMDFe {
public:
    TDadosReaproveitamentoMDFe Dados;
    // The municipalities asked for, in order, which shows the lookups that were skipped as well.
    QList<int> UFsPedidas;
    int Aplicacoes = 0;
    TReaproveitamentoCIOTMDFe Aplicado;
    TDadosReaproveitamentoMDFe LerDadosParaReaproveitamento() override { return Dados; }
    QString BuscarUFDoMunicipio(int Municipio) override {
        UFsPedidas << Municipio;
        // Knows just the operation's two municipalities: 3550308 for loading, and anything else is
        // answered as the unloading state.
        return Municipio == 3550308 ? "SP" : "RJ";
    }
    void AplicarReaproveitamentoCIOT(const TVinculoCIOT& Vinculo, const TDadosReaproveitamentoMDFe&,
                                     const TReaproveitamentoCIOTMDFe& Plano) override {
        // The link must arrive with the operation it was given; the plan is kept for the test to
        // inspect.
        EXPECT_EQ(Vinculo.Operacao, 7);
        ++Aplicacoes;
        Aplicado = Plano;
    }
};

TEST(ReaproveitamentoCIOTMDFe, TheReuseReadsPlansAndAppliesAConfirmedOperation) {
    EdicaoFalsa edicao;
    // The unloading place is already there, so no lookup may be made for it.
    edicao.Dados.Descarregamentos = {3304557};
    edicao.Dados.Viagem.NCM = "1";
    TRascunhoCIOT operacao = Operacao();
    // Captures the operation by reference, so the situation changed further down is what the
    // second reuse reads.
    const TLeitorOperacaoCIOT ler = [&](std::int64_t id) {
        EXPECT_EQ(id, 7);
        return operacao;
    };
    const TVinculoCIOT vinculo{7, "123456789012", "11222333000181", false};
    // The differing NCM is returned and the plan is applied all the same, as the count below
    // confirms.
    EXPECT_EQ(ReaproveitarCIOTNoMDFe(edicao, ler, vinculo), QStringList{"NCM"});
    EXPECT_EQ(edicao.UFsPedidas, QList<int>{3550308}) << "only for the place the manifest lacks";
    EXPECT_EQ(edicao.Aplicacoes, 1);
    EXPECT_EQ(edicao.Aplicado.Carregamento, (TLocalViagemMDFe{3550308, "SP"}));

    // The second run must stop at the situation check, leaving the count from the first run
    // unchanged.
    operacao.Situacao = kSituacaoCanceladoCIOT;
    EXPECT_EQ(Erro([&] { ReaproveitarCIOTNoMDFe(edicao, ler, vinculo); }),
              msg::kDeixouDeEstarConfirmada);
    EXPECT_EQ(edicao.Aplicacoes, 1) << "nothing applied";
}

}  // namespace
}  // namespace transport

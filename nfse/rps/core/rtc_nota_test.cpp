// The IBS/CBS rule of an NFS-e checked and calculated: each check in order, the amounts, what
// is stored and the summary.
#include "nfse/rps/core/rtc_nota.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "platform/base/erro.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
#include <functional>

namespace nfse {
namespace {

using teste::M;

// A rule of CST "000" with the rates of 2026 (IBS state 0.10, CBS 0.90) on a base of 1 000.00.
TEntradaCalculoRTC Entrada() {
    TEntradaCalculoRTC e;
    e.Regra.Classificacao = "000001";
    e.Regra.CST = "000";
    // The blanks are deliberate input: the stored indicator is expected without them.
    e.Regra.IndicadorOperacao = " 030101 ";
    e.Regra.IndicadorFinal = "0";
    // The municipal rate, reductions, deferrals and official reductions stay at 0, so a case that
    // sets one of them knows it is the only one.
    e.Regra.AliquotaIBSUF = 0.1;
    e.Regra.AliquotaCBS = 0.9;
    e.Competencia = platform::base::DateTimeToTDateTime(QDate(2026, 1, 1), QTime(0, 0));
    e.Base = M("1000");
    return e;
}

// Catching the base EErro lets refusals from the checks and from the amount routine be read alike.
// Success gives an empty text, which is what cases with {} expect.
QString Falha(const TEntradaCalculoRTC& e) {
    try {
        CalcularRTCNota(e);
    } catch (const platform::base::EErro& x) {
        return x.Mensagem();
    }
    return {};
}

// Each call starts from a fresh Entrada, so changes do not leak between cases. The std::function
// parameter is spelled out because teste::Com cannot deduce its type from a lambda.
TEntradaCalculoRTC Com(std::function<void(TEntradaCalculoRTC&)> f) {
    return teste::Com(Entrada(), f);
}

TEST(CalculoRTCNota, TheAmountsWhatIsStoredAndTheSummary) {
    // State IBS is 1000 at 0.1 percent, 1.00. CBS is 1000 at 0.9 percent, 9.00, of which a
    // reduction of 60 leaves 3.60. Both CBS reductions are set because CST "200" demands that they
    // agree.
    TEntradaCalculoRTC e = Entrada();
    e.Regra.CST = "200";
    // The blanks must not reach the list lookup or the summary, which shows "RTC 200001".
    e.Regra.Classificacao = " 200001 ";
    e.Regra.ReducaoCBS = 60;
    e.Regra.ReducaoOficialCBS = 60;
    const TResultadoCalculoRTC r = CalcularRTCNota(e);
    EXPECT_EQ(r.Dados.ValorIBSUF, M("1"));
    EXPECT_EQ(r.Dados.ValorIBSMunicipal, M("0"));
    EXPECT_EQ(r.Dados.ValorCBS, M("3.6"));
    EXPECT_EQ(r.Dados.CST, QStringLiteral("200"));
    EXPECT_EQ(r.Dados.IndicadorOperacao, QStringLiteral("030101"));
    EXPECT_EQ(r.Dados.IndicadorFinal, QStringLiteral("0"));
    EXPECT_EQ(r.Dados.Base, M("1000"));
    EXPECT_EQ(r.Dados.AliquotaIBSUF, M("0.1"));
    EXPECT_EQ(r.Dados.AliquotaIBSMunicipal, M("0"));
    EXPECT_EQ(r.Dados.AliquotaCBS, M("0.9"));
    EXPECT_EQ(r.Dados.ReducaoCBS, M("60"));
    EXPECT_EQ(r.Resumo,
              QStringLiteral("RTC 200001 | Base R$ 1000,00 | IBS UF R$ 1,00\r\nIBS municipal R$ "
                             "0,00 | CBS R$ 3,60"));

    // Deferrals (CST "510") and both (CST "515").
    TEntradaCalculoRTC d = Entrada();
    d.Regra.CST = "510";
    d.Regra.Classificacao = "515001";
    // Half of the 9.00 of CBS is deferred, which leaves 4.50.
    d.Regra.DiferimentoCBS = 50;
    EXPECT_EQ(CalcularRTCNota(d).Dados.ValorCBS, M("4.5"));
    d.Regra.CST = "515";
    // CST "515" admits a reduction beside the deferral kept from above. Both IBS reductions must
    // match the one official IBS figure, even though the municipal rate is 0. State IBS falls from
    // 1.00 to 0.50.
    d.Regra.ReducaoIBSUF = d.Regra.ReducaoIBSMunicipal = d.Regra.ReducaoOficialIBS = 50;
    EXPECT_EQ(CalcularRTCNota(d).Dados.ValorIBSUF, M("0.5"));
    EXPECT_EQ(CalcularRTCNota(d).Dados.DiferimentoCBS, M("50"));
}

TEST(CalculoRTCNota, EachCheckInOrder) {
    const QString semTributo = QStringLiteral(
        "A classificacao nao admite os valores de tributacao configurados na regra RTC.");
    const QString faixa = QStringLiteral("Percentual RTC fora do intervalo permitido.");
    const QString reducao = QStringLiteral("O CST nao permite reducao de aliquota RTC.");
    const QString divergente =
        QStringLiteral("Reducao RTC divergente da classificacao cadastrada.");
    const QString diferimento = QStringLiteral("O CST nao permite diferimento RTC.");
    // Builds a change that clears the whole rule and sets only the classification and CST "410",
    // leaving the rates at zero and the operation indicator blank. The pointer is captured by
    // value because the returned lambda outlives this call.
    const auto exportacao = [](const char* classificacao) {
        return [classificacao](TEntradaCalculoRTC& e) {
            e.Regra = {};
            e.Regra.Classificacao = QString::fromLatin1(classificacao);
            e.Regra.CST = "410";
        };
    };
    using Caso = teste::CasoConferencia<TEntradaCalculoRTC>;
    // An empty expected message means the calculation must succeed. The case name is printed on a
    // mismatch, since the cases share one assertion.
    for (const Caso& c : std::vector<Caso>{
             {"valid", Entrada(), {}},
             {"no_classification", Com([](auto& e) { e.Regra.Classificacao = "  "; }),
              QStringLiteral("Informe a classificacao RTC da nota.")},
             {"competence_at_the_last_minute_of_2025", Com([](auto& e) {
                  // One minute before the limit; Entrada itself uses midnight of 1 January 2026,
                  // so both sides are covered.
                  e.Competencia =
                      platform::base::DateTimeToTDateTime(QDate(2025, 12, 31), QTime(23, 59));
              }),
              QStringLiteral(
                  "A tabela disponivel nao confirma a classificacao NFS-e antes de 2026.")},
             {"five_digits", Com([](auto& e) { e.Regra.Classificacao = "41000"; }),
              QStringLiteral("Classificacao RTC 41000 nao permitida para NFS-e na tabela oficial "
                             "disponivel.")},
             {"not_in_the_list", Com([](auto& e) { e.Regra.Classificacao = "200002"; }),
              QStringLiteral("Classificacao RTC 200002 nao permitida para NFS-e na tabela oficial "
                             "disponivel.")},
             {"410999_in_the_list", Com([](auto& e) { e.Regra.Classificacao = "410999"; }), {}},
             {"pending", Com([](auto& e) { e.Regra.CBS_Pendente = true; }),
              QStringLiteral("A regra RTC 000001 esta pendente.")},
             {"no_operation_indicator", Com([](auto& e) { e.Regra.IndicadorOperacao = " "; }),
              QStringLiteral("Informe o indicador de operacao NFS-e na regra RTC 000001.")},
             {"export_410027_without_indicator", Com(exportacao("410027")), {}},
             {"export_410004_without_indicator", Com(exportacao("410004")), {}},
             {"410001_without_indicator", Com(exportacao("410001")),
              QStringLiteral("Informe o indicador de operacao NFS-e na regra RTC 410001.")},
             {"recipient_blank_is_the_taker",
              Com([](auto& e) { e.IndicadorDestinatario = " "; }),
              {}},
             {"recipient_another_person",
              Com([](auto& e) { e.IndicadorDestinatario = " 1 "; }),
              {}},
             {"recipient_2", Com([](auto& e) { e.IndicadorDestinatario = "2"; }),
              QStringLiteral(
                  "Selecione se o destinatario e o proprio tomador ou uma pessoa diferente.")},
             {"exempt_with_a_rate", Com([&exportacao](auto& e) {
                  // Applies the returned change to this input first, then adds the one rate that
                  // must be refused.
                  exportacao("410027")(e);
                  e.Regra.AliquotaCBS = 0.9;
              }),
              semTributo},
             {"cst_400_with_a_deferral", Com([](auto& e) {
                  e.Regra.CST = "400";
                  e.Regra.Classificacao = "400001";
                  // The rates are cleared so that only the deferral can cause the refusal. Its
                  // value of 1 is within 0 to 100, so the range check is not what fails.
                  e.Regra.AliquotaIBSUF = e.Regra.AliquotaCBS = 0;
                  e.Regra.DiferimentoIBSUF = 1;
              }),
              semTributo},
             {"reduction_above_100", Com([](auto& e) {
                  e.Regra.CST = "200";
                  // The two values agree, so the refusal comes from the range and not from a
                  // divergence.
                  e.Regra.ReducaoCBS = e.Regra.ReducaoOficialCBS = 100.01;
              }),
              faixa},
             {"negative_deferral", Com([](auto& e) { e.Regra.DiferimentoIBSMunicipal = -1; }),
              faixa},
             {"reduction_on_cst_000", Com([](auto& e) { e.Regra.ReducaoIBSUF = 10; }), reducao},
             {"cst_200_with_the_official_reductions",
              Com([](auto& e) {
                  e.Regra.CST = "200";
                  e.Regra.Classificacao = "200001";
                  // Three reductions equal to the official figures are accepted together.
                  e.Regra.ReducaoIBSUF = e.Regra.ReducaoIBSMunicipal = e.Regra.ReducaoCBS = 60;
                  e.Regra.ReducaoOficialIBS = e.Regra.ReducaoOficialCBS = 60;
              }),
              {}},
             {"cst_200_municipal_reduction_40", Com([](auto& e) {
                  e.Regra.CST = "200";
                  e.Regra.ReducaoIBSUF = e.Regra.ReducaoCBS = 60;
                  // One differing value is enough: the state and CBS reductions match their
                  // official 60, the municipal one does not.
                  e.Regra.ReducaoIBSMunicipal = 40;
                  e.Regra.ReducaoOficialIBS = e.Regra.ReducaoOficialCBS = 60;
              }),
              divergente},
             {"cst_011_without_the_official_reduction", Com([](auto& e) {
                  e.Regra.CST = "011";
                  // The rule's own CBS reduction stays at 0, which shows that omitting an official
                  // reduction also counts as a divergence.
                  e.Regra.ReducaoOficialCBS = 30;
              }),
              divergente},
             {"deferral_on_cst_200", Com([](auto& e) {
                  e.Regra.CST = "200";
                  // The reductions and their official values are all 0, so the reduction check
                  // passes and the deferral is what gets refused.
                  e.Regra.DiferimentoCBS = 10;
              }),
              diferimento},
             {"deferral_on_cst_510",
              Com([](auto& e) {
                  // The CST is trimmed before it is compared, so these blanks do not hide that
                  // "510" admits a deferral.
                  e.Regra.CST = " 510 ";
                  e.Regra.DiferimentoCBS = 10;
              }),
              {}},
             {"reduction_on_cst_510", Com([](auto& e) {
                  e.Regra.CST = "510";
                  // Equal to the official value set next, yet still refused: for CST "510" a
                  // reduction must be zero whatever the official figure is.
                  e.Regra.ReducaoCBS = 10;
                  e.Regra.ReducaoOficialCBS = 10;
              }),
              reducao},
             {"rate_above_100_by_the_amount_routine",
              Com([](auto& e) { e.Regra.AliquotaCBS = 100.5; }),
              QStringLiteral("Valor ou percentual RTC invalido.")},
             {"base_above_the_limit", Com([](auto& e) { e.Base = M("100000000000"); }),
              QStringLiteral("Valor ou percentual RTC invalido.")},
         })
        EXPECT_EQ(Falha(c.valor), c.mensagem) << c.nome;
}

TEST(CalculoRTCNota, TheAcceptedClassificationsAreWholeCodes) {
    int aceitas = 0;
    // Tries each of the twelve three-digit prefixes of the list with 1000 endings, zero-padded, so
    // 10 and 1 give "010001". Each accepted code adds 1. A code with a new prefix needs that
    // prefix added here, or the count will miss it.
    for (int prefixo : {0, 10, 11, 200, 221, 400, 410, 515, 550, 800, 811, 820})
        for (int n = 0; n <= 999; ++n)
            aceitas += ClassificacaoRTCPermitidaNFSe(QStringLiteral("%1%2")
                                                         .arg(prefixo, 3, 10, QLatin1Char('0'))
                                                         .arg(n, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(aceitas, 73);
    // These three would pass a loose match: "10001" is the tail of "010001", "4100010" starts with
    // "410001", and the last joins two listed codes with a comma.
    EXPECT_FALSE(ClassificacaoRTCPermitidaNFSe("10001"));
    EXPECT_FALSE(ClassificacaoRTCPermitidaNFSe("4100010"));
    EXPECT_FALSE(ClassificacaoRTCPermitidaNFSe("410001,410003"));
    EXPECT_TRUE(ClassificacaoRTCPermitidaNFSe("820009"));
}

}  // namespace
}  // namespace nfse

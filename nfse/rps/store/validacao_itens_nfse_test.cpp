// The check of a stored RPS before the DPS, with the code flags looked up in the national code
// tables of a database as dbinit makes it.
#include "nfse/rps/core/validacao_itens_nfse.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "nfse/rps/store/leitura_rps.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/base/erro.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <functional>

namespace nfse {
namespace {

using teste::Falha;
using teste::M;

// Builds a service line that passes the product check, so a test only has to spoil the part it is
// about. The product code is 100 plus the line number, which is why the messages speak of "item de
// servico 2 (produto 102)".
TItemValidacaoServicoNFSe Item(int numero, const char* valor) {
    TItemValidacaoServicoNFSe i;
    i.NumeroItem = numero;
    i.CodigoProduto = 100 + numero;
    i.DescricaoProduto = "CONSULTORIA";
    i.ProdutoValido = true;
    i.ValorServico = M(valor);
    return i;
}

// Builds a leased good from its NCM, description and quantity without checking them, so that
// invalid goods can be made too. The description is a QString because the tests generate long
// ones.
TBemMovelLocadoNFSe Bem(const char* ncm, const QString& descricao, int quantidade) {
    return {QString::fromLatin1(ncm), descricao, quantidade};
}

// Provides an RPS that passes the check as it stands; each test changes a copy and looks at the
// message. The code flags are real lookups in the seeded tables, so the result depends on what the
// database holds when Dados is called.
class ValidacaoItens : public ::testing::Test {
protected:
    // An RPS of two lines (600.00 and 400.00) at ISS 5 %, with its stored totals, on the codes
    // given; the flags come from the database as the preparation reads them.
    TDadosValidacaoItensNFSe Dados(const char* nacional = "010101", const char* nbs = "101011100") {
        TDadosValidacaoItensNFSe d;
        d.NumeroRPS = 42;
        d.CodigoTributacaoNacional = QString::fromLatin1(nacional);
        d.CodigoNBS = QString::fromLatin1(nbs);
        // The code is looked up as given, blanks included. A later change to the code in d does
        // not refresh this flag, so tests that want another code call Dados again.
        d.CodigoNacionalValido = CodigoNacionalCadastrado(conexao_, d.CodigoTributacaoNacional);
        d.CodigoNBSValido = CodigoNBSCadastrado(conexao_, d.CodigoNBS);
        d.UsaLeiaute102 = true;
        d.Itens = {Item(1, "600"), Item(2, "400")};
        // If this 1.00 were used in place of the sum of the lines, 600 + 400 = 1000, the
        // calculated base would not agree with the stored one and every passing case would fail.
        d.Calculo.ValorServicos = M("1");  // replaced by the lines' sum
        d.Calculo.AliquotaISS = M("5");
        d.Calculo.ISSRetido = true;
        d.Calculo.AliquotaISSRetido = M("5");
        // An amount, not a percentage: 15.00 is withheld.
        d.Calculo.RetencaoIR = M("15");
        // Base 1000.00; net value 1000 - 50 - 15 = 935.00; ISS at 5 % of the base, 50.00; retained
        // ISS, also 50.00. Changing a line, a rate or a retention above means working these out
        // again.
        d.TotaisGravados = {M("1000"), M("935"), M("50"), M("50")};
        return d;
    }
    // The codes of the lease and the other special operations, which the seeded revision of
    // the national list lacks.
    void CodigosEspeciais() {
        // Matching on CODIGO makes this repeatable: a code that is already there is updated and
        // not inserted twice.
        for (const char* c : {"990201", "990401", "990501", "990301"})
            banco_.Exec(
                "update or insert into TB_NFSE_CTRIBNAC (CODIGO, DESCRICAO) values (:C, "
                "'ESPECIAL') matching (CODIGO)",
                {QString::fromLatin1(c)});
    }
    // Builds a lease under code 990401 with the given number of lines, each of 1.00 and each with
    // a complete good.
    TDadosValidacaoItensNFSe Locacao(int linhas) {
        // Has to run before Dados, which looks up 990401 at once; otherwise the flag would be
        // false and the code would be refused as unknown.
        CodigosEspeciais();
        TDadosValidacaoItensNFSe d = Dados("990401");
        // Rate, retention and retained rate all go, because an operation without ISSQN is refused
        // if it carries any of them.
        d.Calculo.AliquotaISS = {};
        d.Calculo.ISSRetido = false;
        d.Calculo.AliquotaISSRetido = {};
        d.Itens.clear();
        for (int i = 1; i <= linhas; ++i) {
            TItemValidacaoServicoNFSe item = Item(i, "1");
            item.BemLocado = Bem("84713012", "NOTEBOOK", 1);
            d.Itens.push_back(item);
        }
        // The base is one real per line and the net value is that less the 15.00 of IR: 1000 lines
        // give 1000 and 985, three lines give 3 and -12. Both ISS totals stay at zero.
        d.TotaisGravados = {Currency::FromInt(linhas), Currency::FromInt(linhas - 15), {}, {}};
        return d;
    }

    teste::BancoRPS banco_;
    platform::db::Connection conexao_{banco_.Params()};
};

// Blanks around a code are ignored, but dots are not removed, so "01.01.01" is not the same as
// "010101". Empty or blank text is simply not found.
TEST_F(ValidacaoItens, TheSeededCodesAreFoundTrimmedAndOthersAreNot) {
    EXPECT_TRUE(CodigoNacionalCadastrado(conexao_, "010101"));
    EXPECT_TRUE(CodigoNacionalCadastrado(conexao_, " 171001 "));
    EXPECT_TRUE(CodigoNacionalCadastrado(conexao_, "990101"));
    EXPECT_FALSE(CodigoNacionalCadastrado(conexao_, "990201"));
    EXPECT_FALSE(CodigoNacionalCadastrado(conexao_, "01.01.01"));
    EXPECT_FALSE(CodigoNacionalCadastrado(conexao_, ""));
    // A text much longer than any code has to give false and must not surface as a database error.
    EXPECT_FALSE(CodigoNacionalCadastrado(conexao_, QString(30, QLatin1Char('1'))));
    EXPECT_TRUE(CodigoNBSCadastrado(conexao_, "101011100"));
    EXPECT_TRUE(CodigoNBSCadastrado(conexao_, "110021000"));
    EXPECT_FALSE(CodigoNBSCadastrado(conexao_, "1.0101.11.00"));
    EXPECT_FALSE(CodigoNBSCadastrado(conexao_, "999999999"));
    EXPECT_FALSE(CodigoNBSCadastrado(conexao_, "  "));
}

TEST_F(ValidacaoItens, ACompleteRPSWhoseTotalsAgreePasses) {
    EXPECT_EQ(Falha([&] { ValidarItensNFSe(Dados()); }), QString());
    // The codes keep their blanks inside d, so this shows that the validation copes with them as
    // well as the lookup does.
    EXPECT_EQ(Falha([&] { ValidarItensNFSe(Dados(" 171001 ", " 101011100 ")); }), QString());
}

// Each case starts from a valid RPS, applies one change and expects one exact message, or none
// where erro is empty. Several cases break two rules at once, to fix which one is reported first.
TEST_F(ValidacaoItens, EachStepRefusesInOrderWithItsText) {
    // The cases for 9902 to 9905 call Dados while the table runs, so the codes must already be in
    // the database by then.
    CodigosEspeciais();
    struct Caso {
        const char* nome;
        std::function<void(TDadosValidacaoItensNFSe&)> mudar;
        QString erro;
    };
    const std::vector<Caso> casos = {
        {"no_lines",
         [](auto& d) {
             // The code is cleared as well, to show that missing lines are reported before a
             // missing code.
             d.Itens.clear();
             d.CodigoTributacaoNacional.clear();
         },
         QStringLiteral("O RPS 42 nao possui servicos. Inclua ao menos um item antes de emitir.")},
        {"missing_product_before_codes",
         [](auto& d) {
             // The second line and the NBS flag are both bad; the message about the line must win.
             d.Itens[1].ProdutoValido = false;
             d.CodigoNBSValido = false;
         },
         QStringLiteral("O item de servico 2 (produto 102) esta sem produto valido ou descricao. "
                        "Corrija o item no RPS antes de emitir.")},
        {"blank_description", [](auto& d) { d.Itens[0].DescricaoProduto = "  "; },
         QStringLiteral("O item de servico 1 (produto 101) esta sem produto valido ou descricao. "
                        "Corrija o item no RPS antes de emitir.")},
        {"code_without_issqn_and_layout_101",
         [this](auto& d) {
             // Replaces the whole structure, so anything specific to the case has to be set after
             // it. The NBS is empty too, yet under the older layout the refusal of the code comes
             // first, and the message shows the code without its blanks.
             d = Dados(" 990201 ", "");
             d.UsaLeiaute102 = false;
         },
         QStringLiteral("O codigo nacional 990201 exige um fluxo de emissao proprio ainda "
                        "indisponivel.")},
        {"code_without_issqn_and_layout_102_without_nbs",
         [this](auto& d) { d = Dados("990201", ""); },
         QStringLiteral("Informe na nota o codigo nacional de servico (6 digitos) e o NBS "
                        "validos.")},
        {"unknown_national_code", [this](auto& d) { d = Dados("010199"); },
         QStringLiteral("Informe na nota o codigo nacional de servico (6 digitos) e o NBS "
                        "validos.")},
        {"unknown_nbs", [this](auto& d) { d = Dados("010101", "101011199"); },
         QStringLiteral("Informe na nota o codigo nacional de servico (6 digitos) e o NBS "
                        "validos.")},
        {"percentage_adjustment_needs_layout_102",
         [](auto& d) {
             d.UsaLeiaute102 = false;
             d.Calculo.PercentualAjusteBaseISSQN = M("10");
         },
         QStringLiteral("O ajuste percentual da base do ISSQN exige a DPS nacional v1.02.")},
        {"percentage_adjustment_without_issqn",
         [this](auto& d) {
             // Dados leaves the ISS rate at 5, which this operation does not allow either. The
             // expected text shows that the percentage adjustment is checked before the rate.
             d = Dados("990501");
             d.Calculo.PercentualAjusteBaseISSQN = M("10");
         },
         QStringLiteral("A operacao sem incidencia de ISSQN nao admite ajuste percentual da base "
                        "desse imposto.")},
        {"rate_without_issqn",
         [this](auto& d) {
             // With the retention and its rate removed, only the 5 % rate is left to cause the
             // refusal.
             d = Dados("990301");
             d.Calculo.ISSRetido = false;
             d.Calculo.AliquotaISSRetido = {};
         },
         QStringLiteral("A operacao 990301 nao admite aliquota ou retencao de ISSQN.")},
        {"retention_without_issqn",
         [this](auto& d) {
             // The opposite case: both rates are cleared and ISSRetido stays true, so the flag
             // alone is enough to be refused.
             d = Dados("990201");
             d.Calculo.AliquotaISS = {};
             d.Calculo.AliquotaISSRetido = {};
         },
         QStringLiteral("A operacao 990201 nao admite aliquota ou retencao de ISSQN.")},
        {"recalculation_errors_pass_through",
         [](auto& d) { d.Calculo.DescontoIncondicionado = M("1000.01"); },
         QStringLiteral("Deducoes e desconto incondicionado nao podem superar o valor dos "
                        "servicos.")},
        {"stored_base_one_cent_off_passes",
         [](auto& d) { d.TotaisGravados.BaseCalculo = M("1000.01"); },
         {}},
        {"stored_base_two_cents_off", [](auto& d) { d.TotaisGravados.BaseCalculo = M("1000.02"); },
         QStringLiteral("A base de calculo gravada no RPS (1000,02) difere do valor atual "
                        "calculado (1000,00). Abra o RPS, confira deducoes e servicos e grave "
                        "novamente.")},
        {"stored_base_two_cents_below", [](auto& d) { d.TotaisGravados.BaseCalculo = M("999.98"); },
         QStringLiteral("A base de calculo gravada no RPS (999,98) difere do valor atual "
                        "calculado (1000,00). Abra o RPS, confira deducoes e servicos e grave "
                        "novamente.")},
        {"stored_net_value_off", [](auto& d) { d.TotaisGravados.ValorLiquido = M("950"); },
         QStringLiteral("O valor liquido gravado no RPS (950,00) difere do valor atual calculado "
                        "(935,00). Abra o RPS, confira retencoes e descontos e grave novamente.")},
        {"stored_iss_off", [](auto& d) { d.TotaisGravados.ValorISS = M("49.9"); },
         QStringLiteral("O ISS gravado no RPS (49,90) difere do valor calculado (50,00). Abra o "
                        "RPS e grave novamente.")},
        {"stored_retained_iss_off", [](auto& d) { d.TotaisGravados.ValorISSRetido = M("0"); },
         QStringLiteral("O ISS retido gravado no RPS (0,00) difere do valor calculado (50,00). "
                        "Confira retencao e aliquota no RPS.")},
        {"base_checked_before_the_others",
         [](auto& d) {
             // All four totals are wrong, and only the base is reported, because the check stops
             // at the first difference.
             d.TotaisGravados = {M("1"), M("2"), M("3"), M("4")};
         },
         QStringLiteral("A base de calculo gravada no RPS (1,00) difere do valor atual "
                        "calculado (1000,00). Abra o RPS, confira deducoes e servicos e grave "
                        "novamente.")},
        {"null_values_count_as_zero",
         [](auto& d) {
             // A third line with no value adds nothing to the sum: the base stays at 1000.00 and
             // the stored totals still agree.
             d.Itens.push_back(Item(3, "0"));
             d.Itens.back().ValorServico = {};
         },
         {}},
    };
    for (const Caso& c : casos) {
        // Built anew for each case, so a change made by one cannot reach the next.
        TDadosValidacaoItensNFSe d = Dados();
        c.mudar(d);
        EXPECT_EQ(Falha([&] { ValidarItensNFSe(d); }), c.erro) << c.nome;
    }
}

// Checks the limit on the number of lines first, then the rules for a single good, by way of the
// second of three lines.
TEST_F(ValidacaoItens, TheLeaseNeedsACompleteGoodOnEachLineUpToAThousand) {
    EXPECT_EQ(Falha([&] { ValidarItensNFSe(Locacao(1000)); }), QString());
    // Its stored totals fit 1001 lines, so the number of goods is the only thing wrong.
    EXPECT_EQ(Falha([&] { ValidarItensNFSe(Locacao(1001)); }),
              QStringLiteral("A locacao admite ate 1000 bens por DPS."));

    // Names item 2 because the good under test is always put into Itens[1].
    const QString naoLocado = QStringLiteral(
        "Informe NCM de oito digitos, descricao e quantidade de 1 a 999 no bem locado do item 2.");
    struct Caso {
        TBemMovelLocadoNFSe bem;
        bool valido;
    };
    const QString d150(150, QLatin1Char('D'));
    // The cases sit on both sides of each limit: quantity 1 and 999 against 0 and 1000, eight
    // digits against seven and nine. The length of the description counts after trimming, so 150
    // letters between two blanks pass although the text has 152 characters, while 151 letters do
    // not. An NCM of zeros only is refused despite its eight digits.
    for (const Caso& c : {
             Caso{Bem("84713012", "NOTEBOOK", 1), true},
             Caso{Bem(" 84713012 ", "  NOTEBOOK  ", 999), true},
             Caso{Bem("84713012", d150, 5), true},
             Caso{Bem("84713012", d150 + "D", 5), false},
             Caso{Bem("84713012", QStringLiteral(" ") + d150 + " ", 5), true},
             Caso{Bem("8471301A", "NOTEBOOK", 1), false},
             Caso{Bem("00000000", "NOTEBOOK", 1), false},
             Caso{Bem("8471301", "NOTEBOOK", 1), false},
             Caso{Bem("847130123", "NOTEBOOK", 1), false},
             Caso{Bem("84713012", "   ", 1), false},
             Caso{Bem("84713012", "NOTEBOOK", 0), false},
             Caso{Bem("84713012", "NOTEBOOK", 1000), false},
         }) {
        // The rule is checked on its own and again below through ValidarItensNFSe, so the two
        // cannot drift apart.
        EXPECT_EQ(BemLocadoValido(c.bem), c.valido)
            << qPrintable(c.bem.NCM) << " " << c.bem.Descricao.size() << " " << c.bem.Quantidade;
        TDadosValidacaoItensNFSe d = Locacao(3);
        d.Itens[1].BemLocado = c.bem;
        EXPECT_EQ(Falha([&] { ValidarItensNFSe(d); }), c.valido ? QString() : naoLocado)
            << qPrintable(c.bem.NCM);
    }
    // Another code carries no leased goods.
    TDadosValidacaoItensNFSe outro = Dados();
    // The good is present but empty, and a quantity of 0 would be refused in a lease. Under 010101
    // it is not looked at.
    outro.Itens[0].BemLocado = Bem("", "", 0);
    EXPECT_EQ(Falha([&] { ValidarItensNFSe(outro); }), QString());
}

TEST_F(ValidacaoItens, TheAmountsOfAMessageComeOutTheSameUnderEveryLocale) {
    TDadosValidacaoItensNFSe d = Dados();
    // Chosen above one thousand so that a thousands separator would show: the message must read
    // 1234,50, with a comma and no grouping, whatever the settings.
    d.TotaisGravados.ValorLiquido = M("1234.5");
    const QString esperada = QStringLiteral(
        "O valor liquido gravado no RPS (1234,50) difere do valor atual calculado (935,00). "
        "Abra o RPS, confira retencoes e descontos e grave novamente.");
    // The default locale and the format settings are shared by the whole process, so copies of
    // both are kept to put back at the end.
    const QLocale antes;
    const platform::base::TFormatSettings formatos = platform::base::FormatSettings();
    QLocale::setDefault(QLocale::c());
    platform::base::FormatSettings() = platform::base::TFormatSettings::FromSystem();
    EXPECT_EQ(Falha([&] { ValidarItensNFSe(d); }), esperada);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    EXPECT_EQ(Falha([&] { ValidarItensNFSe(d); }), esperada);
    // Left unrestored, the Brazilian settings would carry over to the tests that run later in the
    // same program. The checks above are EXPECTs, so a failed one does not skip these lines.
    QLocale::setDefault(antes);
    platform::base::FormatSettings() = formatos;
}

}  // namespace
}  // namespace nfse

// The definition's defaults, the period rules, the permission tests and the operation ids.
#include "analytics/analyses/core/definicao_analise.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <cmath>

#include "analytics/analyses/core/erros_analise.h"

namespace analytics {
namespace {

using platform::base::DateToTDateTime;
using platform::base::TDateTimeToDate;

// Decodes the UTF-8 bytes of a literal, so that expected texts with accents compare equal to the
// ones the code builds with fromUtf8.
QString U(const char* t) {
    return QString::fromUtf8(t);
}

// Runs one table over the four datasets, the panel and the unknown code OUTRO, whose row pins the
// fallback to the sales grouping. Fields that don't depend on the dataset are checked in the loop
// instead of being repeated in each row.
TEST(DefinicaoPadraoAnaliseTest, EachDatasetStartsFromItsOwnGroupingAndMeasures) {
    struct Caso {
        const char* conjunto;
        QStringList linhas, medidas;
        TModoPeriodoAnalise modo;
    } casos[] = {
        {"VENDAS",
         {"VENDEDOR"},
         {"VALOR", "OPERACOES", "TICKET"},
         TModoPeriodoAnalise::mpMesAnterior},
        {"ESTOQUE",
         {"PRODUTO"},
         {"VALOR", "QUANTIDADE", "PRODUTOS"},
         TModoPeriodoAnalise::mpMesAnterior},
        {"CLIENTES",
         {"CLIENTE"},
         {"VALOR", "OPERACOES", "TICKET"},
         TModoPeriodoAnalise::mpMesAnterior},
        {"FINANCEIRO", {"TIPO"}, {"VALOR", "TITULOS"}, TModoPeriodoAnalise::mpUltimos30Dias},
        {"PAINEL", {}, {}, TModoPeriodoAnalise::mpMesAnterior},
        {"OUTRO",
         {"VENDEDOR"},
         {"VALOR", "OPERACOES", "TICKET"},
         TModoPeriodoAnalise::mpMesAnterior},
    };
    for (const auto& c : casos) {
        const TDefinicaoAnalise d = DefinicaoPadraoAnalise(QString::fromLatin1(c.conjunto));
        // Adds the dataset code to the message of any check below that fails; without it the
        // failures of different rows would look alike.
        SCOPED_TRACE(c.conjunto);
        EXPECT_EQ(d.Formato, 1);
        EXPECT_EQ(d.Catalogo, 1);
        EXPECT_EQ(d.Conjunto, QString::fromLatin1(c.conjunto));
        EXPECT_EQ(d.Linhas, c.linhas);
        EXPECT_TRUE(d.Colunas.isEmpty());
        EXPECT_EQ(d.Medidas, c.medidas);
        EXPECT_TRUE(d.Filtros.isEmpty() && d.Formulas.isEmpty() && d.Blocos.isEmpty());
        EXPECT_EQ(d.Apresentacao, TApresentacaoAnalise::aaTabela);
        EXPECT_EQ(d.ModoPeriodo, c.modo);
        // The default modes compute their dates when the analysis runs, so no dates are stored in
        // advance.
        EXPECT_EQ(d.Periodo, TPeriodoAnalise{});
        EXPECT_EQ(d.OrdenarPor, QStringLiteral("VALOR"));
        EXPECT_TRUE(d.Decrescente);
        EXPECT_EQ(d.Limite, 100);
        // Expects true for the PAINEL row alone.
        EXPECT_EQ(EhPainelAnalise(d), QLatin1String(c.conjunto) == QLatin1String("PAINEL"));
    }
    // The code is kept as typed and compared with case, so lower-case "painel" isn't a panel; it
    // gets the sales defaults.
    EXPECT_FALSE(EhPainelAnalise(DefinicaoPadraoAnalise(QStringLiteral("painel"))));
}

// Comparing whole lists checks order and count as well as text, so a caption added, dropped or
// moved away from its ordinal fails here.
TEST(DefinicaoPadraoAnaliseTest, CaptionsFollowTheOrdinals) {
    EXPECT_EQ(LegendasApresentacaoAnalise(),
              (QStringList{"Tabela", "Barras", U("Tabela dinâmica")}));
    EXPECT_EQ(LegendasModoPeriodoAnalise(),
              (QStringList{"Datas fixas", U("Mês atual até hoje"), U("Mês anterior"),
                           U("Últimos 30 dias"), "Perguntar ao abrir"}));
    EXPECT_EQ(LegendasOperadorFiltroAnalise(),
              (QStringList{U("Igual ao código / valor"), U("Contém no nome"), "Maior ou igual",
                           "Menor ou igual"}));
}

// Midnight at the start of a day. Tests add a fraction for the hour: 0.25 is 06:00 and 0.75 is
// 18:00.
TDateTime D(int a, int m, int d) {
    return DateToTDateTime(QDate(a, m, d));
}

// Gives the message of the refusal, or an empty text when the period is accepted. Only
// EArgumentoAnalise is caught, so an exception of another kind escapes and fails the test.
QString Recusa(const TPeriodoAnalise& p) {
    try {
        ValidarPeriodoAnalise(p);
    } catch (const EArgumentoAnalise& e) {
        return e.Mensagem();
    }
    return {};
}

// Each period goes through both functions, because FimExclusivoPeriodoAnalise has to refuse
// exactly what the validation refuses. An empty recusa marks a period that must be accepted.
TEST(PeriodoAnaliseTest, ValidationAndTheExclusiveEnd) {
    const QString datas = U("Informe as datas inicial e final.");
    const QString invertido = U("A data final deve ser igual ou posterior à inicial.");
    const QString limite = U("O período ultrapassa o limite de datas permitido.");
    // The rows sit on both sides of each boundary: 9998-12-31 passes and 9999-12-31 doesn't. The
    // end of 1.0e7 is a count of days, some 27,000 years. The last row breaks two rules at once
    // and pins which message wins.
    struct Caso {
        const char* nome;
        TPeriodoAnalise periodo;
        QString recusa;
    } casos[] = {
        {"one day", {D(2026, 3, 15), D(2026, 3, 15)}, {}},
        // Only the day counts: an earlier hour of the same day is no inversion.
        {"same day later hour", {D(2026, 3, 15) + 0.75, D(2026, 3, 15) + 0.25}, {}},
        {"no start", {0, D(2026, 3, 15)}, datas},
        {"no end", {D(2026, 3, 15), 0}, datas},
        {"negative", {-5, D(2026, 3, 15)}, datas},
        {"inverted", {D(2026, 3, 16), D(2026, 3, 15)}, invertido},
        {"last day of 9998", {D(2026, 1, 1), D(9998, 12, 31)}, {}},
        {"9999-12-31", {D(2026, 1, 1), D(9999, 12, 31)}, limite},
        {"beyond the dates", {D(2026, 1, 1), 1.0e7}, limite},
        {"inverted beyond 9999", {D(9999, 12, 31), D(9999, 1, 1)}, invertido},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Recusa(c.periodo), c.recusa) << c.nome;
        if (c.recusa.isEmpty()) {
            const TDateTime fim = FimExclusivoPeriodoAnalise(c.periodo);
            EXPECT_EQ(TDateTimeToDate(fim), TDateTimeToDate(c.periodo.Fim).addDays(1)) << c.nome;
            // A value equal to its whole part has no time left over, so the end is midnight even
            // when Fim carries an hour.
            EXPECT_EQ(fim, std::trunc(fim)) << c.nome;
        } else {
            EXPECT_THROW(FimExclusivoPeriodoAnalise(c.periodo), EArgumentoAnalise) << c.nome;
        }
    }
    // The day before the clocks went forward at midnight: the next day number at 00:00.
    const TPeriodoAnalise verao{D(2018, 11, 3), D(2018, 11, 3) + 0.5};
    // The end is given at noon, so adding 24 hours to it would give noon of the 4th; the expected
    // value is the bare day number of the 4th.
    EXPECT_EQ(FimExclusivoPeriodoAnalise(verao), D(2018, 11, 4));
}

TEST(PeriodoAnaliseTest, EffectivePeriodByMode) {
    // The 0.6 puts the clock in the afternoon. The expected dates are all at midnight, so a mode
    // that let the time of day through would fail.
    const TDateTime agora = D(2026, 3, 15) + 0.6;
    // The asked and the stored period lie in different years, and neither matches a computed one,
    // so taking dates from the wrong source shows up.
    const TPeriodoAnalise perguntado{D(2025, 5, 1), D(2025, 5, 9)};
    const TPeriodoAnalise fixo{D(2024, 1, 2), D(2024, 2, 3)};
    struct Caso {
        const char* conjunto;
        TModoPeriodoAnalise modo;
        TPeriodoAnalise esperado;
    } casos[] = {
        {"VENDAS", TModoPeriodoAnalise::mpFixo, fixo},
        {"VENDAS", TModoPeriodoAnalise::mpMesAtual, {D(2026, 3, 1), D(2026, 3, 15)}},
        {"VENDAS", TModoPeriodoAnalise::mpMesAnterior, {D(2026, 2, 1), D(2026, 2, 28)}},
        {"FINANCEIRO", TModoPeriodoAnalise::mpUltimos30Dias, {D(2026, 2, 14), D(2026, 3, 15)}},
        {"CLIENTES", TModoPeriodoAnalise::mpPerguntar, perguntado},
        // Stock is always today's position.
        {"ESTOQUE", TModoPeriodoAnalise::mpFixo, {D(2026, 3, 15), D(2026, 3, 15)}},
        {"ESTOQUE", TModoPeriodoAnalise::mpMesAnterior, {D(2026, 3, 15), D(2026, 3, 15)}},
    };
    for (const auto& c : casos) {
        TDefinicaoAnalise d = DefinicaoPadraoAnalise(QString::fromLatin1(c.conjunto));
        d.ModoPeriodo = c.modo;
        // Stored dates are set for every mode, which proves that the computed modes and stock
        // ignore them.
        d.Periodo = fixo;
        const TPeriodoAnalise p = PeriodoEfetivoAnalise(d, perguntado, agora);
        EXPECT_EQ(p, c.esperado) << c.conjunto << ' ' << static_cast<int>(c.modo);
    }
    // January: the previous month is December of the year before.
    TDefinicaoAnalise janeiro = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
    // Relies on the default mode of VENDAS, the previous month. The asked period is empty and
    // isn't looked at in this mode.
    EXPECT_EQ(PeriodoEfetivoAnalise(janeiro, {}, D(2026, 1, 10)),
              (TPeriodoAnalise{D(2025, 12, 1), D(2025, 12, 31)}));

    // A stock view with fixed empty dates opens; any other dataset does not.
    TDefinicaoAnalise estoque = DefinicaoPadraoAnalise(QStringLiteral("ESTOQUE"));
    // Periodo is still 0 on both ends here, which the validation would refuse; stock returns
    // before reaching it.
    estoque.ModoPeriodo = TModoPeriodoAnalise::mpFixo;
    EXPECT_NO_THROW(PeriodoEfetivoAnalise(estoque, {}, agora));
    TDefinicaoAnalise vendas = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
    vendas.ModoPeriodo = TModoPeriodoAnalise::mpFixo;
    EXPECT_THROW(PeriodoEfetivoAnalise(vendas, {}, agora), EArgumentoAnalise);
    // A period typed by the user is validated like a stored one: an end in 9999 is refused here
    // too.
    vendas.ModoPeriodo = TModoPeriodoAnalise::mpPerguntar;
    EXPECT_THROW(PeriodoEfetivoAnalise(vendas, {D(2026, 1, 1), D(9999, 12, 31)}, agora),
                 EArgumentoAnalise);
}

// Checks viewing and exporting for six users against six codes. Each user isolates one rule, so a
// failure names the rule that changed.
TEST(PermissoesAnaliseTest, ReadingAndExportByDataset) {
    TPermissoesAnalise nenhuma;  // a user without rights: Usuario 0
    TPermissoesAnalise soEstoque;
    soEstoque.Usuario = 7;
    soEstoque.Empresa = 1;
    soEstoque.Estoque = true;
    soEstoque.Exportar = true;
    soEstoque.ExportarEstoque = true;
    // Holds ExportarVendas but not the general Exportar flag, so every export is refused although
    // sales, customers and panels can be viewed.
    TPermissoesAnalise vendasSemExportar;
    vendasSemExportar.Usuario = 7;
    vendasSemExportar.Empresa = 1;
    vendasSemExportar.Vendas = true;
    vendasSemExportar.Clientes = true;
    vendasSemExportar.ExportarVendas = true;
    // Copied from the stock user, so Exportar and ExportarEstoque stay on. Losing Estoque removes
    // the stock export all the same, and Clientes without Vendas opens only a panel.
    TPermissoesAnalise clientesSemVendas = soEstoque;
    clientesSemVendas.Estoque = false;
    clientesSemVendas.Clientes = true;
    clientesSemVendas.ExportarClientes = true;
    TPermissoesAnalise tudo;
    tudo.Usuario = 1;
    tudo.Empresa = 1;
    tudo.Vendas = tudo.Estoque = tudo.Clientes = tudo.Financeiro = true;
    tudo.Exportar = tudo.ExportarVendas = tudo.ExportarEstoque = tudo.ExportarClientes =
        tudo.ExportarFinanceiro = true;
    // Has every dataset and export flag on; the zero company alone has to refuse everything.
    TPermissoesAnalise semEmpresa = tudo;
    semEmpresa.Empresa = 0;

    // The order here gives the columns of ver and exportar their meaning. The sixth, lower-case
    // "vendas", counts as an unknown code and is refused even to the user with all rights.
    const char* conjuntos[] = {"VENDAS", "ESTOQUE", "CLIENTES", "FINANCEIRO", "PAINEL", "vendas"};
    struct Caso {
        const char* nome;
        const TPermissoesAnalise* p;
        bool ver[6];
        bool exportar[6];
    } casos[] = {
        {"no rights", &nenhuma, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {"stock only", &soEstoque, {0, 1, 0, 0, 1, 0}, {0, 1, 0, 0, 0, 0}},
        {"sales without export", &vendasSemExportar, {1, 0, 1, 0, 1, 0}, {0, 0, 0, 0, 0, 0}},
        {"customers without sales", &clientesSemVendas, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0}},
        {"everything", &tudo, {1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 0, 0}},
        {"no company", &semEmpresa, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : casos) {
        // The 6 has to match the length of conjuntos and of both bool arrays.
        for (int i = 0; i < 6; ++i) {
            const QString conjunto = QString::fromLatin1(conjuntos[i]);
            EXPECT_EQ(VisaoAnalisePermitida(*c.p, conjunto), c.ver[i])
                << c.nome << ' ' << conjuntos[i];
            EXPECT_EQ(ExportacaoAnalisePermitida(*c.p, conjunto), c.exportar[i])
                << c.nome << ' ' << conjuntos[i];
        }
    }
}

TEST(NovaOperacaoAnaliseTest, VersionFourGuidsWithBracesAndUpperCase) {
    // The fixed 4 opens the third group and 8, 9, A or B the fourth, which checks the two masked
    // bytes. The anchors refuse anything outside the braces.
    const QRegularExpression forma(QStringLiteral(
        "^\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}$"));
    QSet<QString> vistos;
    for (int i = 0; i < 200; ++i) {
        const QString g = NovaOperacaoAnalise();
        // 32 digits, 4 hyphens and 2 braces.
        EXPECT_EQ(g.size(), 38);
        EXPECT_TRUE(forma.match(g).hasMatch()) << g.toStdString();
        vistos.insert(g);
    }
    // The set drops duplicates, so 200 entries mean no identifier came twice. With 122 random bits
    // in each, a chance repeat is negligible.
    EXPECT_EQ(vistos.size(), 200);
}

}  // namespace
}  // namespace analytics

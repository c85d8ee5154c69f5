// The dashboard's permissions, the checks before a read, the page's complements and the card
// drill-down, with a query answering from memory.
#include "analytics/dashboard/core/consultar_central.h"
#include "analytics/dashboard/core/indicadores_central.h"
#include "framework/session/core/usuario_direitos.h"

#include <gtest/gtest.h>

#include <QHash>

namespace analytics {
namespace {

using S = TSecaoCentral;

// A user: master, or the menu items with their export flag.
struct Usuario {
    bool master = false;
    QHash<QString, bool> itens;  // item -> export right
    // The lambda holds a copy of the user, not a pointer to it, so the function stays valid after
    // a temporary such as Usuario{true, {}} is gone.
    TDireitoMenuCentral Direito() const {
        return [u = *this](const QString& menu) {
            framework::TPermissaoMenu p;
            if (u.master) {
                p.Acessar = p.Inserir = p.Alterar = p.Excluir = p.GerarArquivo = true;
            } else if (u.itens.contains(menu)) {
                // Being listed grants opening, and the stored flag decides the export. An item
                // that is not listed returns the permission as constructed.
                p.Acessar = true;
                p.GerarArquivo = u.itens.value(menu);
            }
            return p;
        };
    }
};

// The four flags after the two section sets are positional: consult and export returns, then
// consult and export cancellations.
struct CasoPermissao {
    const char* nome;
    Usuario usuario;
    TSecoesCentral consultar, exportar;
    bool devolucoes, exportarDevolucoes, cancelamentos, exportarCancelamentos;
};

// Each case compares both section sets and all four flags, so a right that leaks into another
// section fails the test as well as a missing one.
TEST(PermissoesCentralTest, SectionsFollowTheMenuRights) {
    const TSecoesCentral todas{S::scVisaoGeral, S::scVendas, S::scProdutos, S::scClientes,
                               S::scFinanceiro};
    // Sections that need two items are tried with one of them missing: btnCadProduto without the
    // margin report, or btnFinReceber without btnFinPagar, grants nothing even with the export
    // flag set. In the returns case the overview stays in the export set, because the returns
    // condition is applied later, by PodeExportarSecao.
    const CasoPermissao casos[] = {
        {"sales summary only",
         {false, {{"btnRelResumoVenda", false}}},
         {S::scVisaoGeral, S::scVendas},
         {},
         false,
         false,
         false,
         false},
        {"sales summary with export and customers",
         {false, {{"btnRelResumoVenda", true}, {"btnCadCliente", false}}},
         {S::scVisaoGeral, S::scVendas, S::scClientes},
         {S::scVisaoGeral, S::scVendas},
         false,
         false,
         false,
         false},
        {"products without the margin report",
         {false, {{"btnCadProduto", true}}},
         {},
         {},
         false,
         false,
         false,
         false},
        {"returns without their export right",
         {false,
          {{"btnRelResumoVenda", true}, {"dxBarButton4", false}, {"btnRelVendaEstornos", true}}},
         {S::scVisaoGeral, S::scVendas},
         {S::scVisaoGeral, S::scVendas},
         true,
         false,
         true,
         true},
        {"finance only",
         {false, {{"btnFinReceber", true}, {"btnFinPagar", true}}},
         {S::scFinanceiro},
         {S::scFinanceiro},
         false,
         false,
         false,
         false},
        {"half the finance",
         {false, {{"btnFinReceber", true}}},
         {},
         {},
         false,
         false,
         false,
         false},
        {"master", {true, {}}, todas, todas, true, true, true, true},
    };
    for (const CasoPermissao& c : casos) {
        SCOPED_TRACE(c.nome);
        const TPermissoesCentral p = PermissoesCentralGerencial(c.usuario.Direito());
        EXPECT_EQ(p.Consultar, c.consultar);
        EXPECT_EQ(p.Exportar, c.exportar);
        EXPECT_EQ(p.ConsultarDevolucoes, c.devolucoes);
        EXPECT_EQ(p.ExportarDevolucoes, c.exportarDevolucoes);
        EXPECT_EQ(p.ConsultarCancelamentos, c.cancelamentos);
        EXPECT_EQ(p.ExportarCancelamentos, c.exportarCancelamentos);
    }
    // The braces make an empty function, the case of no user at all.
    const TPermissoesCentral ninguem = PermissoesCentralGerencial({});
    EXPECT_TRUE(ninguem.Consultar.isEmpty());
    EXPECT_FALSE(ninguem.ConsultarDevolucoes);
}

// Answers every read with its section's cards and counts the reads by mode.
class TConsultaCentralMemoria : public IConsultaCentral {
public:
    void VisaoGeral(const TFiltroCentral& f, TPaginaCentral& p) override { Ler("V", f, p); }
    // Sales, returns and cancellations arrive through the same method, so the mode picks the
    // letter. That lets the tests tell the main read from the summaries that follow it.
    void Vendas(const TFiltroCentral& f, TPaginaCentral& p) override {
        Ler(f.Modalidade == TModalidadeCentral::mcDevolucoes      ? "D"
            : f.Modalidade == TModalidadeCentral::mcCancelamentos ? "C"
                                                                  : "S",
            f, p);
    }
    void Produtos(const TFiltroCentral& f, TPaginaCentral& p) override { Ler("P", f, p); }
    void Clientes(const TFiltroCentral& f, TPaginaCentral& p) override { Ler("L", f, p); }
    void Financeiro(const TFiltroCentral& f, TPaginaCentral& p) override { Ler("F", f, p); }

    // Both lists grow together in Ler: Filtros[i] is the filter received by the read named in
    // Leituras[i].
    QStringList Leituras;
    QList<TFiltroCentral> Filtros;

private:
    // Titles join the letter and the card number, such as "D0", so a test can see which read a
    // card came from. Values run from 10,7 to 13,7; the fraction is there to tell truncation from
    // rounding when a card is turned into a count.
    void Ler(const char* qual, const TFiltroCentral& f, TPaginaCentral& p) {
        Leituras << QString::fromLatin1(qual);
        Filtros << f;
        for (int i = 0; i < 4; ++i)
            CriarIndicadorCentral(p.Indicadores[i], QStringLiteral("%1%2").arg(qual).arg(i),
                                  TFormatoMedidaCentral::fmMoeda,
                                  *Currency::Parse(QStringLiteral("%1,7").arg(10 + i)), {});
    }
};

// Product, day and origin are set on purpose, so the tests can check which of them a complementary
// read clears and which it keeps.
TFiltroCentral Filtro() {
    TFiltroCentral f;
    f.Periodo = {QDate(2025, 3, 1), QDate(2025, 3, 31)};
    f.Produto = 5;
    f.Dia = QDate(2025, 3, 7);
    f.Origem = QStringLiteral("CP");
    return f;
}

// ajuste edits a copy of the base filter, so a case states just what makes it fail.
struct CasoRecusa {
    const char* nome;
    Usuario usuario;
    S secao;
    std::function<void(TFiltroCentral&)> ajuste;
    QString mensagem;
};

// Covers the refusals of ValidarConsultaCentral, and after each one checks that the query was
// never called.
TEST(ConsultarCentralTest, RefusalsComeInOrderAndReadNothing) {
    const Usuario vendas{false, {{"btnRelResumoVenda", false}}};
    // This user can export the sales section and open returns and cancellations, but can export
    // neither of those two, which separates the section's message from the analysis message.
    const Usuario devolucoes{
        false,
        {{"btnRelResumoVenda", true}, {"dxBarButton4", false}, {"btnRelVendaEstornos", false}}};
    const auto nada = [](TFiltroCentral&) {};
    // The two export cases of the second user end differently. On the overview, PodeExportarSecao
    // fails because returns can be consulted but not exported, so the section is refused. In sales
    // the section passes and the returns mode is refused afterwards, with the message about the
    // analysis.
    const CasoRecusa casos[] = {
        {"section not granted", vendas, S::scFinanceiro, nada,
         QString::fromUtf8("Você não tem permissão para consultar esta seção.")},
        {"returns not granted", vendas, S::scVendas,
         [](TFiltroCentral& f) { f.Modalidade = TModalidadeCentral::mcDevolucoes; },
         QString::fromUtf8("Você não tem permissão para consultar devoluções.")},
        {"cancellations not granted", vendas, S::scVendas,
         [](TFiltroCentral& f) { f.Modalidade = TModalidadeCentral::mcCancelamentos; },
         QString::fromUtf8("Você não tem permissão para consultar cancelamentos.")},
        {"export without the right", vendas, S::scVendas,
         [](TFiltroCentral& f) { f.DetalheCompleto = true; },
         QString::fromUtf8("Você não tem permissão para exportar esta seção.")},
        {"overview export blocked by the returns", devolucoes, S::scVisaoGeral,
         [](TFiltroCentral& f) { f.DetalheCompleto = true; },
         QString::fromUtf8("Você não tem permissão para exportar esta seção.")},
        {"returns export without its right", devolucoes, S::scVendas,
         [](TFiltroCentral& f) {
             f.DetalheCompleto = true;
             f.Modalidade = TModalidadeCentral::mcDevolucoes;
         },
         QString::fromUtf8("Você não tem permissão para exportar esta análise.")},
        {"inactivity", vendas, S::scVendas, [](TFiltroCentral& f) { f.DiasInatividade = 45; },
         QStringLiteral("Selecione 30, 60 ou 90 dias para inatividade.")},
        {"period", vendas, S::scVendas, [](TFiltroCentral& f) { f.Periodo.Fim = QDate(); },
         QStringLiteral("Informe as datas inicial e final.")},
        {"previous period past the calendar", vendas, S::scVendas,
         [](TFiltroCentral& f) {
             // Comparar switches on the PeriodoAnteriorCentral check. The period covers the whole
             // of 1900, so an equally long period before it falls in 1899.
             f.Comparar = true;
             f.Periodo = {QDate(1900, 1, 1), QDate(1900, 12, 31)};
         },
         QStringLiteral("Informe as datas inicial e final.")},
        {"negative page", vendas, S::scVendas, [](TFiltroCentral& f) { f.Deslocamento = -200; },
         QString::fromUtf8("A posição da página não pode ser negativa.")},
    };
    for (const CasoRecusa& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new query for each case keeps the reads of one case from being counted in the next.
        TConsultaCentralMemoria consulta;
        TFiltroCentral f = Filtro();
        c.ajuste(f);
        try {
            ConsultarCentral(&consulta, PermissoesCentralGerencial(c.usuario.Direito()), c.secao,
                             f);
            // Reached when nothing was thrown. The failure is recorded without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const platform::base::EErro& e) {
            // The cases raise both permission and argument errors, so the catch takes their common
            // base and the message tells them apart.
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
        EXPECT_TRUE(consulta.Leituras.isEmpty());
    }
    // Rights and filter are valid here, which leaves the null query, the last check, as the one
    // reason to refuse.
    try {
        ConsultarCentral(nullptr, PermissoesCentralGerencial(vendas.Direito()), S::scVendas,
                         Filtro());
        ADD_FAILURE() << "no query";
    } catch (const EArgumentoCentral& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Informe a consulta da Central Gerencial."));
    }
}

// Four pages are read, each with its own query: the overview with and without the extra rights,
// the sales page, and a summary-only sales request.
TEST(ConsultarCentralTest, TheOverviewAndSalesPagesGetTheirComplements) {
    const Usuario master{true, {}};
    const Usuario vendas{false, {{"btnRelResumoVenda", false}}};
    {
        TConsultaCentralMemoria consulta;
        const TPaginaCentral p = ConsultarCentral(
            &consulta, PermissoesCentralGerencial(master.Direito()), S::scVisaoGeral, Filtro());
        // The order is part of the expectation: the overview itself, then returns for its fourth
        // card, then products for the alerts. The indexes into Filtros below depend on it.
        EXPECT_EQ(consulta.Leituras, (QStringList{"V", "D", "P"}));
        // "D0" shows that the fourth card now holds the first card of the returns read instead of
        // "V3".
        EXPECT_EQ(p.Indicadores[3].Titulo, QStringLiteral("D0"));
        ASSERT_EQ(p.Alertas.size(), 3);
        EXPECT_EQ(p.Alertas[0].Recorte, QStringLiteral("PARADO"));
        EXPECT_EQ(p.Alertas[1].Recorte, QStringLiteral("BAIXO"));
        EXPECT_EQ(p.Alertas[2].Recorte, QStringLiteral("VENCE"));
        // The third alert comes from product card 3, because alerts start at card 1.
        EXPECT_EQ(p.Alertas[2].Titulo, QStringLiteral("P3"));
        EXPECT_EQ(p.Alertas[0].Quantidade, 11);  // 11,7 truncated
        EXPECT_EQ(p.Secao, S::scVisaoGeral);
        const TFiltroCentral& devolucoes = consulta.Filtros[1];
        EXPECT_TRUE(devolucoes.SomenteResumo);
        EXPECT_TRUE(devolucoes.Origem.isEmpty());
        const TFiltroCentral& produtos = consulta.Filtros[2];
        // The seller and the day are reset for the product read, while the product 5 set by
        // Filtro() goes through unchanged.
        EXPECT_EQ(produtos.Vendedor, -1);
        EXPECT_FALSE(produtos.Dia.isValid());
        EXPECT_EQ(produtos.Produto, 5);
    }
    {
        // No product rights: no alerts; no returns right: the discounts card stays.
        TConsultaCentralMemoria consulta;
        const TPaginaCentral p = ConsultarCentral(
            &consulta, PermissoesCentralGerencial(vendas.Direito()), S::scVisaoGeral, Filtro());
        EXPECT_EQ(consulta.Leituras, QStringList{"V"});
        EXPECT_TRUE(p.Alertas.isEmpty());
        EXPECT_EQ(p.Indicadores[3].Titulo, QStringLiteral("V3"));
    }
    {
        TConsultaCentralMemoria consulta;
        const TPaginaCentral p = ConsultarCentral(
            &consulta, PermissoesCentralGerencial(master.Direito()), S::scVendas, Filtro());
        // The sales read comes first and the two summaries follow, returns before cancellations.
        EXPECT_EQ(consulta.Leituras, (QStringList{"S", "D", "C"}));
        ASSERT_EQ(p.ResumosMovimentos.size(), 2);
        EXPECT_EQ(p.ResumosMovimentos[0].Modalidade, TModalidadeCentral::mcDevolucoes);
        // The count comes from card 1 of the cancellations read, 11,7 truncated to 11.
        EXPECT_EQ(p.ResumosMovimentos[1].Documentos, 11);
        // Index 2 is the cancellations read. Its filter has lost the product, day and origin that
        // Filtro() sets.
        const TFiltroCentral& f = consulta.Filtros[2];
        EXPECT_TRUE(f.SomenteResumo);
        EXPECT_EQ(f.Produto, -1);
        EXPECT_FALSE(f.Dia.isValid());
        EXPECT_TRUE(f.Origem.isEmpty());
    }
    {
        TConsultaCentralMemoria consulta;
        TFiltroCentral f = Filtro();
        // The master user has both rights, so the single read shows that SomenteResumo alone turns
        // the summaries off.
        f.SomenteResumo = true;
        ConsultarCentral(&consulta, PermissoesCentralGerencial(master.Direito()), S::scVendas, f);
        EXPECT_EQ(consulta.Leituras, QStringList{"S"});
    }
}

// modalidade is the mode before the click and modalidadeFinal the one expected after it;
// devolucoes says whether the user may consult returns.
struct CasoCartao {
    S secao;
    int cartao;
    bool devolucoes;
    TModalidadeCentral modalidade;
    S alvo;
    const char* recorte;
    TModalidadeCentral modalidadeFinal;
};

TEST(ConsultarCentralTest, EveryCardOpensItsList) {
    using M = TModalidadeCentral;
    // The first row starts in cancellations mode to show that an overview card goes back to sales.
    // The fourth overview card appears twice, with and without the returns right, and the fourth
    // sales card in both sales and returns mode, since it sets the discounts cut in the first of
    // them alone.
    const CasoCartao casos[] = {
        {S::scVisaoGeral, 0, true, M::mcCancelamentos, S::scVendas, "", M::mcVendas},
        {S::scVisaoGeral, 1, false, M::mcVendas, S::scVendas, "", M::mcVendas},
        {S::scVisaoGeral, 2, false, M::mcVendas, S::scVendas, "", M::mcVendas},
        {S::scVisaoGeral, 3, true, M::mcVendas, S::scVendas, "", M::mcDevolucoes},
        {S::scVisaoGeral, 3, false, M::mcVendas, S::scVendas, "DESCONTOS", M::mcVendas},
        {S::scVendas, 0, false, M::mcVendas, S::scVendas, "", M::mcVendas},
        {S::scVendas, 3, false, M::mcVendas, S::scVendas, "DESCONTOS", M::mcVendas},
        {S::scVendas, 3, true, M::mcDevolucoes, S::scVendas, "", M::mcDevolucoes},
        {S::scProdutos, 0, false, M::mcVendas, S::scProdutos, "", M::mcVendas},
        {S::scProdutos, 1, false, M::mcVendas, S::scProdutos, "PARADO", M::mcVendas},
        {S::scProdutos, 2, false, M::mcVendas, S::scProdutos, "BAIXO", M::mcVendas},
        {S::scProdutos, 3, false, M::mcVendas, S::scProdutos, "VENCE", M::mcVendas},
        {S::scClientes, 0, false, M::mcVendas, S::scClientes, "", M::mcVendas},
        {S::scClientes, 1, false, M::mcVendas, S::scClientes, "NOVOS", M::mcVendas},
        {S::scClientes, 2, false, M::mcVendas, S::scClientes, "RECORRENTES", M::mcVendas},
        {S::scClientes, 3, false, M::mcVendas, S::scClientes, "INATIVOS", M::mcVendas},
        {S::scFinanceiro, 0, false, M::mcVendas, S::scFinanceiro, "RECEBER_VENCIDO", M::mcVendas},
        {S::scFinanceiro, 1, false, M::mcVendas, S::scFinanceiro, "PAGAR_VENCIDO", M::mcVendas},
        {S::scFinanceiro, 2, false, M::mcVendas, S::scFinanceiro, "RECEBER_7", M::mcVendas},
        {S::scFinanceiro, 3, false, M::mcVendas, S::scFinanceiro, "PAGAR_7", M::mcVendas},
    };
    for (const CasoCartao& c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.secao) << " card " << c.cartao);
        TPermissoesCentral p = PermissoesCentralGerencial(Usuario{true, {}}.Direito());
        // Overrides the master's right, so the case decides whether the fourth overview card means
        // returns or discounts.
        p.ConsultarDevolucoes = c.devolucoes;
        TFiltroCentral f = Filtro();
        f.Modalidade = c.modalidade;
        // Leftovers of an earlier list, which the call has to replace or clear; "ANTIGO" must not
        // survive even where the new cut is empty.
        f.Deslocamento = 400;
        f.Documento = 9;
        f.Serie = 1;
        f.Recorte = QStringLiteral("ANTIGO");
        EXPECT_EQ(PrepararDetalheIndicador(p, c.secao, c.cartao, f), c.alvo);
        EXPECT_EQ(f.Recorte, QString::fromLatin1(c.recorte));
        EXPECT_EQ(f.Modalidade, c.modalidadeFinal);
        EXPECT_EQ(f.Deslocamento, 0);
        EXPECT_EQ(f.Documento, 0);
        EXPECT_EQ(f.Serie, 0);
        // Origin is cleared just when an overview card switches to returns. The sales row that is
        // already in returns mode is left out, because that path does not touch Origem.
        if (c.modalidadeFinal == M::mcDevolucoes && c.secao == S::scVisaoGeral) {
            EXPECT_TRUE(f.Origem.isEmpty());
        }
    }
    TFiltroCentral f = Filtro();
    const TPermissoesCentral master = PermissoesCentralGerencial(Usuario{true, {}}.Direito());
    // The nearest values outside the valid range of 0 to 3. With master rights, the index is the
    // one thing wrong.
    for (int cartao : {-1, 4}) {
        try {
            PrepararDetalheIndicador(master, S::scVendas, cartao, f);
            ADD_FAILURE() << cartao;
        } catch (const EArgumentoCentral& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Indicador inválido."));
        }
    }
    // The overview itself stays allowed, so the refusal comes from the target section that its
    // cards open.
    TPermissoesCentral semVendas = master;
    semVendas.Consultar.remove(S::scVendas);
    try {
        PrepararDetalheIndicador(semVendas, S::scVisaoGeral, 0, f);
        ADD_FAILURE() << "overview cards open the sales page";
    } catch (const EOperacaoCentral& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("Você não tem permissão para detalhar este indicador."));
    }
}

}  // namespace
}  // namespace analytics

// The consignment reports over a real database: the check report of one customer's or every
// customer's open consignments (the guard, no open consignment, the layouts to PDF) and the
// products held in open consignments against their stock.
#include "sales/consignments/ui/frm_condicional_relatorio.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

namespace sales {
namespace {

// The tabs' report hook, reachable from the test.
class AbaConferencia : public TfrmCondicionalRelatorio {
public:
    using TfrmCondicionalRelatorio::CriarRelatorio;
    using TfrmCondicionalRelatorio::TfrmCondicionalRelatorio;
};
// Inheriting the constructors keeps the connection argument, so a test can point the tab at its
// own database.
class AbaAberto : public TfrmRelCondicionalAberto {
public:
    using TfrmRelCondicionalAberto::CriarRelatorio;
    using TfrmRelCondicionalAberto::TfrmRelCondicionalAberto;
};

// Three of the four consignments are open: 1 and 2 belong to customer 5, 3 to customer 6, and 4 is
// closed. Each one holds 2 CAMISA at 10 and 1 CALCA at 50, which makes 70, except that consignment
// 2 has its CALCA returned and is left at 20. The totals the tests expect, 90 for one customer and
// 160 for all, come from these rows.
class RelatoriosCondicionalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored as bare digits, so the printed 11.222.333/0001-81 and (0xx31) 3222.1100 show that
        // the report does the formatting.
        banco.Exec(
            "update TBEMPRESA set EMP_CNPJCPF = '11222333000181', EMP_FONE = "
            "'3132221100'");
        banco.Cliente(5, "MARIA CLIENTE", "L", "52998224725");
        banco.Cliente(6, "EMPRESA CLIENTE", "L", "11444777000161");
        // In the list but with no consignment, so choosing this customer gets past the selection
        // check and reaches the empty result.
        banco.Cliente(7, "SEM CONDICIONAL");
        banco.Usuario(2, "ANA");
        // The last argument is the stock the product report prints, 1 here and 50 for CALCA.
        banco.Produto(10, "CAMISA", "10", "1");
        banco.Produto(11, "CALCA", "10", "50");
        struct Cond {
            int codigo, cliente;
            const char* situacao;
            const char* cadastro;
        };
        // Consignment 1 is dated after 2, so ordering by code and ordering by entry date give
        // different results.
        for (const Cond& c :
             {Cond{1, 5, "A", "2026-04-03 09:00:00"}, Cond{2, 5, "A", "2026-04-01 15:30:10"},
              Cond{3, 6, "A", "2026-04-02 10:00:00"}, Cond{4, 5, "F", "2026-03-01 10:00:00"}}) {
            banco.Exec(
                "insert into TB_CONDICIONAL (ID_CONDICIONAL, ID_CLIENTE, ID_USUARIO, "
                "DT_CADASTRO, DT_VALIDADE, SITUACAO) values (?, ?, 2, ?, '2026-04-20', ?)",
                {c.codigo, c.cliente, c.cadastro, c.situacao});
            banco.Exec(
                "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, "
                "ID_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (?, 1, 10, 2, 10)",
                {c.codigo});
            // Only consignment 2 gets "S", which must take its CALCA out of both the consignment
            // total and the quantity held.
            banco.Exec(
                "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, "
                "ID_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DEVOLVIDO) values (?, 2, 11, 1, "
                "50, ?)",
                {c.codigo, c.codigo == 2 ? "S" : "N"});
        }
    }
    // Runs the definition and data through the real engine and reads the PDF back. Collapsing the
    // whitespace lets a whole printed line be matched as one string. Every call overwrites the
    // same file, so the text is returned, not the path.
    QString Pdf(const framework::TRelatorioPtr& r) {
        const QString arquivo = pasta.path() + "/relatorio.pdf";
        platform::report::ExportPdf(platform::report::PrepareReport(r->Definicao, r->Dados),
                                    arquivo);
        return platform::report::testing::PdfText(arquivo).simplified();
    }
    // An empty result means nothing was thrown. Only EErro is caught, so another kind of exception
    // still fails the test.
    static QString Erro(const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::base::EErro& e) {
            return e.Mensagem();
        }
        return {};
    }
    teste::BancoPedidos banco;
    QTemporaryDir pasta;
};

TEST_F(RelatoriosCondicionalTest, OpenConsignmentsOfOneCustomerOrOfAll) {
    AbaConferencia aba(nullptr, banco.Definicao());
    // The tab lives on the stack, so closing it must not delete it.
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    // Every customer as "name (code)", by name.
    ASSERT_EQ(aba.cbCliente->count(), 3);
    EXPECT_EQ(aba.cbCliente->itemText(0), "EMPRESA CLIENTE (6)");
    // No customer has been chosen yet and the general report is not ticked, so the selection check
    // answers before any data is looked for.
    EXPECT_EQ(Erro([&] { aba.CriarRelatorio(); }), kMsgSelecioneClienteCondicional);
    aba.DefinirClienteOrigem(7);
    EXPECT_EQ(aba.cbCliente->currentText(), "SEM CONDICIONAL (7)");
    EXPECT_EQ(Erro([&] { aba.CriarRelatorio(); }), kMsgNenhumCondicionalAberto);
    // An unknown code must clear the choice; otherwise customer 7 from the step above would stay
    // selected.
    aba.DefinirClienteOrigem(99);
    EXPECT_EQ(aba.cbCliente->currentIndex(), -1);

    // One customer: its block in the title, the open ones by entry (the closed one out).
    aba.DefinirClienteOrigem(5);
    QString texto = Pdf(aba.CriarRelatorio());
    for (const char* t :
         {"CONDICIONAL", "RELAÇÃO DE CONDICIONAIS EM ABERTO POR CLIENTE", "11.222.333/0001-81",
          "(0xx31) 3222.1100", "CLIENTE : 000005", "MARIA CLIENTE", "CPF :", "529.982.247-25",
          "Código", "Data Emissão", "Validade", "Total Condicional R$",
          "2 01/04/2026 15:30:10 20/04/2026 20,00", "1 03/04/2026 09:00:00 20/04/2026 70,00",
          "Total Geral R$: 90,00", "CondicionalRelatorio", "Página 1 de 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // Consignment 2, entered on 01/04, must come before consignment 1, entered on 03/04.
    EXPECT_LT(texto.indexOf("01/04/2026 15:30:10"), texto.indexOf("03/04/2026 09:00:00"));
    // This is the entry date of the closed consignment 4.
    EXPECT_FALSE(texto.contains("01/03/2026"));

    // Every customer: the customer on each line, by name then entry; the choice closed.
    aba.ckGeral->setChecked(true);
    EXPECT_FALSE(aba.cbCliente->isEnabled());
    texto = Pdf(aba.CriarRelatorio());
    // The general total adds customer 6's 70 to customer 5's 90, giving 160,00, although customer
    // 5 is still the one selected in the list.
    for (const char* t : {"Cliente", "000006 - EMPRESA CLIENTE", "000005 - MARIA CLIENTE",
                          "Total Geral R$: 160,00", "CondicionalRelatorioGeral"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // Code 6 before code 5 shows that the order follows the name, not the code.
    EXPECT_LT(texto.indexOf("EMPRESA CLIENTE"), texto.indexOf("MARIA CLIENTE"));
    // The customer block in the title belongs to the individual layout only.
    EXPECT_FALSE(texto.contains("CLIENTE : 0000"));
    aba.ckGeral->setChecked(false);
    EXPECT_TRUE(aba.cbCliente->isEnabled());
}

TEST_F(RelatoriosCondicionalTest, ProductsHeldAgainstTheirStock) {
    AbaAberto aba(nullptr, banco.Definicao());
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    // CAMISA: stock 1, held 6 (three open consignments of 2); CALCA: held 2 (one returned).
    const QString texto = Pdf(aba.CriarRelatorio());
    // Consignment 4 is closed, so its 2 CAMISA and 1 CALCA are not in the held quantities.
    for (const char* t : {"LOJA TESTE", "Condicionais em aberto", "ID Produto", "Nome Produto",
                          "Qtde Estoque", "Qtde Condicional", "10 CAMISA 1,000 6,000",
                          "11 CALCA 50,000 2,000", "RelCondicionalAberto"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // With no company row the report is refused with its own message, not printed with an empty
    // heading.
    banco.Exec("delete from TBEMPRESA");
    EXPECT_EQ(Erro([&] { aba.CriarRelatorio(); }), kMsgEmpresaRelatorioCondicional);
}

}  // namespace
}  // namespace sales

// The sales-returns report over a real database: the period checks, the whole end day, the
// filters, supplier returns and cancelled notes left out, the title, the printed lines and
// sums, and the tab's default period and lookups.
#include "sales/consignments/ui/frm_rel_produto_devolucoes.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "sales/orders/testing/banco_pedidos_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace sales {
namespace {

class RelacaoDevolucoesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Forty characters long, so the title has to cut it at 30.
        banco.Cliente(5, "MARIA DA SILVA SAURO DE OLIVEIRA E SOUZA");
        banco.Usuario(2, "ANA");
        banco.Usuario(3, "BIA");
        // Registered as an operator, so this user must be absent from the seller lookup.
        banco.Usuario(4, "CAIXA", "O");
        banco.Produto(10, "CAMISA");
        banco.Produto(11, "CALCA");
        struct Nota {
            int numero;
            const char* tipo;
            const char* situacao;
            QVariant cliente;
            int vendedor;
            const char* emissao;
            int produto;
        };
        // Every note differs from the first in what one rule looks at. Note 2 falls in the last
        // second of 10 April and has no customer, 3 is cancelled, 4 goes to a supplier, and 5 is
        // dated at the very start of the next day. So 10 April alone must give notes 1 and 2.
        const Nota notas[] = {
            {1, "E", "E", 5, 2, "2026-04-10 08:00", 10},
            {2, "E", "A", QVariant(), 3, "2026-04-10 23:59:59", 11},
            {3, "E", "C", 5, 2, "2026-04-10 12:00", 10},  // cancelled
            {4, "S", "E", 5, 2, "2026-04-10 12:00", 10},  // a return to a supplier
            {5, "E", "E", 5, 2, "2026-04-11 00:00", 11},
        };
        for (const Nota& n : notas) {
            // Purpose 'D' is the same on all five notes, so what leaves one out is its type,
            // situation or date.
            banco.Exec(
                "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_TIPO, NFS_FINALIDADE, "
                "NFS_SITUACAO, NFS_IDCLIENTE, NFS_IDVENDEDOR, NFS_DTEMISSAO) values (?, 1, "
                "?, 'D', ?, ?, ?, ?)",
                {n.numero, n.tipo, n.situacao, n.cliente, n.vendedor, n.emissao});
            // One item per note, 2 units at 12.5 making 25, so the printed sums can be worked out
            // from the number of notes.
            banco.Exec(
                "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
                "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, "
                "NFSI_IDCFOP) values (?, 1, 1, ?, 2, 12.5, 25, 1202)",
                {n.numero, n.produto});
        }
    }
    // Sets both limits to the start of the day, as the tab does, and leaves customer, product and
    // seller at their defaults.
    TFiltroRelacaoDevolucoes Filtro(const QDate& inicio, const QDate& fim) {
        TFiltroRelacaoDevolucoes f;
        f.Inicio = inicio.startOfDay();
        f.Fim = fim.startOfDay();
        return f;
    }
    // Returns the message of the error thrown, or an empty text when there was none, which no
    // expected message would match.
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

TEST_F(RelacaoDevolucoesTest, PeriodFiltersAndTheDocumentsThatCount) {
    TConsultaRelacaoDevolucoesFireDAC consulta(banco.Definicao());
    const QDate dia(2026, 4, 10);
    // A default filter has no dates at all, so it must stop at the first check.
    EXPECT_EQ(Erro([&] { ValidarPeriodoDevolucoes(consulta, {}); }), kMsgInformeDatasDevolucoes);
    EXPECT_EQ(Erro([&] { ValidarPeriodoDevolucoes(consulta, Filtro(dia.addDays(1), dia)); }),
              kMsgOrdemDatasDevolucoes);
    // The period runs from 15 to 19 April, is well ordered and holds no note, so only the empty
    // result can refuse it.
    EXPECT_EQ(
        Erro([&] { ValidarPeriodoDevolucoes(consulta, Filtro(dia.addDays(5), dia.addDays(9))); }),
        kMsgSemDevolucoes);
    struct Caso {
        const char* nome;
        int cliente, produto, vendedor;
        QList<int> documentos;
    };
    // A -1 leaves that filter out. Customer 5 drops note 2, which has no customer; product 11 and
    // seller 3 each leave only note 2. The last case sets all three, and a note must satisfy them
    // together.
    for (const Caso& c : std::vector<Caso>{{"the whole day", -1, -1, -1, {1, 2}},
                                           {"customer", 5, -1, -1, {1}},
                                           {"product", -1, 11, -1, {2}},
                                           {"seller", -1, -1, 3, {2}},
                                           {"all three", 5, 10, 2, {1}}}) {
        // Start and end are the same midnight, yet note 2 at 23:59:59 must be found, which shows
        // that the final day counts in full.
        TFiltroRelacaoDevolucoes f = Filtro(dia, dia);
        f.Cliente = c.cliente;
        f.Produto = c.produto;
        f.Vendedor = c.vendedor;
        const TDadosRelacaoDevolucoes d = ValidarPeriodoDevolucoes(consulta, f);
        QList<int> documentos;
        for (const TItemRelacaoDevolucoes& i : d.Itens)
            documentos.append(i.Documento);
        // Sorted because this test checks which notes are found, not their order.
        std::sort(documentos.begin(), documentos.end());
        EXPECT_EQ(documentos, c.documentos) << c.nome;
    }
    // One more day brings in note 5, dated exactly at midnight, making 1, 2 and 5.
    EXPECT_EQ(ValidarPeriodoDevolucoes(consulta, Filtro(dia, dia.addDays(1))).Itens.size(), 3);

    // The title: the period, then the product's part and the customer's, cut at 20 and 30.
    EXPECT_EQ(TituloRelacaoDevolucoes("10/04/2026", "11/04/2026", "CAMISA",
                                      "MARIA DA SILVA SAURO DE OLIVEIRA E SOUZA", ""),
              QString::fromUtf8("Entre 10/04/2026 até 11/04/2026, Produto=\"CAMISA\", "
                                "Cliente=\"MARIA DA SILVA SAURO DE OLIVEI\""));
    // The spaces are removed before the cut; otherwise the leading one would take up one of the
    // ten characters.
    EXPECT_EQ(TituloRelacaoDevolucoes("a", "b", "", "", " VENDEDOR COMPRIDO "),
              QString::fromUtf8("Entre a até b, Vendedor=\"VENDEDOR C\""));

    // Printed: a return without customer shows "-" and the view's name; the sums.
    TdmModeloRelacaoDevolucoes modelo;
    // Two items of 2 units and 25 each give the 4,00 and 50,00 looked for below.
    const framework::TRelatorioPtr r =
        modelo.Carregar(ValidarPeriodoDevolucoes(consulta, Filtro(dia, dia)), "PERIODO");
    const QString arquivo = pasta.path() + "/devolucoes.pdf";
    platform::report::ExportPdf(platform::report::PrepareReport(r->Definicao, r->Dados), arquivo);
    const QString texto = platform::report::testing::PdfText(arquivo).simplified();
    for (const char* t :
         {"RELATÓRIO ANALITICO DE DEVOLUÇÃO DE VENDAS POR PERIODO", "PERIODO",
          "Descrição do Produto", "VL Unitário", "NF-e 1", "NF-e 2", "5-MARIA DA SILVA", "1202",
          "10/04/2026", "12,50", "4,00", "50,00", "RelacaoDevolucoesVenda", "Página 1 de 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // The dash right after the CFOP shows that the customer code is empty for note 2.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("CALCA NF-e 2 1202 -"))))
        << texto.toStdString();
}

TEST_F(RelacaoDevolucoesTest, TheTabsDefaultPeriodAndLookups) {
    TfrmRelProdutoDevolucoes aba(nullptr, banco.Definicao());
    // The tab is a local variable, so it must not delete itself when closed.
    aba.setAttribute(Qt::WA_DeleteOnClose, false);
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(aba.edDataInicial->date(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(aba.edDataFinal->date(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    // Customers; active products; active users that are not operators.
    EXPECT_EQ(aba.cbCliente->count(), 2);
    // The two products plus the blank row; the customer list likewise has its one customer plus
    // the blank.
    EXPECT_EQ(aba.cbProduto->count(), 3);
    // At least 1, because row 0 is the blank choice.
    EXPECT_GE(aba.cbVendedor->findText("NOME ANA"), 1);
    EXPECT_EQ(aba.cbVendedor->findText("NOME CAIXA"), -1);
    EXPECT_EQ(aba.Filtro().Cliente, -1);
    aba.cbCliente->setCurrentIndex(1);
    EXPECT_EQ(aba.Filtro().Cliente, 5);
    // Sent straight to the combo, the key reaches the tab's event filter first without the window
    // being shown or focused. The filter puts the blank row back, so the customer reads -1 again.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(aba.cbCliente, &esc);
    EXPECT_EQ(aba.Filtro().Cliente, -1);
}

}  // namespace
}  // namespace sales

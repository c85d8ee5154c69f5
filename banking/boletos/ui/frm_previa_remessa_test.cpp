/*
 * Checks the remittance report from the database to the printed text. The fixture fills one test
 * database for the whole suite and registers it under a definition name, through which the real
 * query reads it; the tests only read, so they can share the rows. The first two tests export the
 * loaded report to a PDF and search its text, while the last replaces the query with a recording
 * one to check what the tab refuses.
 */
#include "banking/boletos/ui/frm_previa_remessa.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "banking/boletos/store/consulta_relatorio_remessa_firedac.h"
#include "banking/boletos/testing/apoio_boletos_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "testsupport/banco_teste.h"

namespace banking {
namespace {

using platform::base::Currency;

// Remittance 5 with three titles given out of code order, 6 without titles.
class RelatorioRemessa : public ::testing::Test {
protected:
    // Runs once before the first test. The database has to exist before any insert, because
    // Executar takes its connection parameters from it.
    static void SetUpTestSuite() {
        banco_ = std::make_unique<testsupport::BancoTeste>();
        Executar(QStringLiteral(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, "
            "EMP_COMPLEMENTO) values (1, 'MERCADO EXEMPLO LTDA', 'RUA A', '10', 'SALA 2')"));
        // Both remittances get the same header, so what differs between the two printed reports
        // comes from the titles alone.
        for (int r : {5, 6}) {
            Executar(QStringLiteral("insert into TBBOLETO_REMESSA (ID_BOLETO_REMESSA, DATA, "
                                    "OPERADOR_APELIDO, ID_BANCO) values (?, ?, 'MARIA', "
                                    "'cobBradesco')"),
                     {r, QDateTime(QDate(2026, 12, 30), QTime(14, 25))});
        }
        // The code 9000000001 does not fit in 32 bits and is inserted first, so a query that
        // truncates codes or keeps insertion order fails the test. The amounts use the decimal
        // comma that Currency::Parse is given throughout these tests, and add up to 1234,50 +
        // 80,25 + 10,00 = 1324,75.
        const struct {
            qint64 titulo;
            const char* valor;
            const char* cliente;
        } titulos[] = {{9000000001, "1234,5", "ZILDA"}, {17, "80,25", "ANA"}, {300, "10", "BETO"}};
        for (const auto& t : titulos) {
            Executar(QStringLiteral("insert into TBBOLETO_REMESSA_TITULOS (ID_BOLETO_REMESSA, "
                                    "ID_TITULO, DT_VENCIMENTO, VALOR, CLI_RAZAOSOCIAL) values "
                                    "(5, ?, '2027-01-15', ?, ?)"),
                     {t.titulo, QVariant::fromValue(*Currency::Parse(QString::fromLatin1(t.valor))),
                      QString::fromLatin1(t.cliente)});
        }
        // The queries under test are built with this same name, which is how they reach the test
        // database instead of the program's connection.
        testsupport::RegistrarDefinicao(QStringLiteral("RelatorioRemessa"), banco_->Params());
    }
    // The pointer is static and would otherwise keep the database until the program ends.
    static void TearDownTestSuite() { banco_.reset(); }
    static void Executar(const QString& sql, const QVariantList& valores = {}) {
        teste::ExecutarNoBanco(banco_->Params(), sql, valores);
    }
    // Goes through preparation, export and text extraction, so the tests see what is really
    // printed and not just the datasets. The text is returned and the page count goes out through
    // the pointer, which must not be null; the folder belongs to the caller and must outlive the
    // call.
    static QString Pdf(const framework::TRelatorioPtr& r, const QTemporaryDir& pasta,
                       int* paginas) {
        const platform::report::PreparedReport preparado =
            platform::report::PrepareReport(r->Definicao, r->Dados);
        const QString pdf = pasta.filePath(QStringLiteral("remessa.pdf"));
        platform::report::ExportPdf(preparado, pdf);
        *paginas = platform::report::testing::PdfPageCount(pdf);
        return platform::report::testing::PdfText(pdf);
    }

    inline static std::unique_ptr<testsupport::BancoTeste> banco_;
};

// Checks the data first and the print after it, so a failure shows whether the query or the layout
// is at fault.
TEST_F(RelatorioRemessa, TheTitlesInCodeOrderWithTheirTotal) {
    TConsultaRelatorioRemessaFireDAC consulta(QStringLiteral("RelatorioRemessa"));
    const TDadosRelatorioRemessa d = consulta.Consultar(5);
    EXPECT_EQ(d.Codigo, 5);
    EXPECT_EQ(d.Data, QDateTime(QDate(2026, 12, 30), QTime(14, 25)));
    EXPECT_EQ(d.Operador, QStringLiteral("MARIA"));
    EXPECT_EQ(d.Banco, QStringLiteral("cobBradesco"));
    EXPECT_EQ(d.Empresa, QStringLiteral("MERCADO EXEMPLO LTDA"));
    EXPECT_EQ(d.Complemento, QStringLiteral("SALA 2"));
    ASSERT_EQ(d.Titulos.size(), 3);
    EXPECT_EQ(d.Titulos[0].Codigo, 17);
    EXPECT_EQ(d.Titulos[1].Codigo, 300);
    EXPECT_EQ(d.Titulos[2].Codigo, 9000000001);
    EXPECT_EQ(d.Titulos[0].Cliente, QStringLiteral("ANA"));
    EXPECT_EQ(d.Titulos[0].Vencimento, QDate(2027, 1, 15));
    EXPECT_EQ(d.Total, *Currency::Parse(QStringLiteral("1324,75")));
    // No remittance 77 was inserted; the answer with code 0 is the sign CriarRelatorio relies on
    // to report an unknown remittance.
    EXPECT_EQ(consulta.Consultar(77).Codigo, 0);

    QTemporaryDir pasta;
    int paginas = 0;
    const QString texto = Pdf(TdmRelatorioRemessa().Carregar(d), pasta, &paginas);
    EXPECT_EQ(paginas, 1);
    // The list mixes fixed labels with formatted values: 1234,5 must come out as "1234,50", with
    // two decimals and no thousands separator, and the page variables must be resolved to "Página
    // 1 de 1".
    for (const char* esperado : {"MERCADO EXEMPLO LTDA",
                                 "RUA A 10 SALA 2",
                                 "REMESSA DE BOLETOS",
                                 "REMESSA",
                                 "Número",
                                 "Data Emissão",
                                 "Operador",
                                 "Quantidade",
                                 "Valor Total",
                                 "Banco",
                                 "cobBradesco",
                                 "TÍTULOS",
                                 "Identificador",
                                 "Valor Documento R$",
                                 "Data de Vencimento",
                                 "Cliente/Razão Social",
                                 "1324,75",
                                 "1234,50",
                                 "80,25",
                                 "15/01/2027",
                                 "Página 1 de 1",
                                 "Conferência da remessa"}) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << qPrintable(texto);
    }
    // The customer names stand for the titles 17, 300 and 9000000001, so their positions in the
    // text show that the print keeps the query's order.
    EXPECT_LT(texto.indexOf(QStringLiteral("ANA")), texto.indexOf(QStringLiteral("BETO")));
    EXPECT_LT(texto.indexOf(QStringLiteral("BETO")), texto.indexOf(QStringLiteral("ZILDA")));
}

// An existing remittance without titles is not an unknown one: its code comes back as 6, and the
// report is still printed with its header.
TEST_F(RelatorioRemessa, ARemittanceWithoutTitlesPrintsQuantityZero) {
    TConsultaRelatorioRemessaFireDAC consulta(QStringLiteral("RelatorioRemessa"));
    const TDadosRelatorioRemessa d = consulta.Consultar(6);
    EXPECT_EQ(d.Codigo, 6);
    EXPECT_TRUE(d.Titulos.isEmpty());
    EXPECT_TRUE(d.Total.IsZero());
    QTemporaryDir pasta;
    int paginas = 0;
    const QString texto = Pdf(TdmRelatorioRemessa().Carregar(d), pasta, &paginas);
    EXPECT_TRUE(texto.contains(QStringLiteral("0,00"))) << qPrintable(texto);
    EXPECT_TRUE(texto.contains(QStringLiteral("MARIA")));
    // This due date belongs to the titles of remittance 5, so finding it here would mean that
    // titles of another remittance were read.
    EXPECT_FALSE(texto.contains(QStringLiteral("15/01/2027")));
}

// What the tab's report builder refuses, with a stand-in for the query.
class ConsultaFixa : public IConsultaRelatorioRemessa {
public:
    // Notes the code it was asked for and returns default data, whose code 0 makes the tab treat
    // every remittance as not found.
    TDadosRelatorioRemessa Consultar(qint64 Codigo) override {
        Pedidos << Codigo;
        return {};
    }
    QList<qint64> Pedidos;
};

// Makes the protected report builder public, so the test can call it directly without showing the
// tab.
class PreviaRemessaAba : public TfrmPreviaRemessa {
public:
    using TfrmPreviaRemessa::CriarRelatorio;
};

TEST_F(RelatorioRemessa, TheTabRefusesNoNumberAndAnUnknownOne) {
    // A widget cannot be created without a QApplication, so the test is skipped when the running
    // program has none.
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    PreviaRemessaAba aba;
    auto consulta = std::make_unique<ConsultaFixa>();
    // The plain pointer is taken before ownership moves to the tab and stays valid as long as the
    // tab keeps this query.
    ConsultaFixa* pedidos = consulta.get();
    aba.DefinirConsulta(std::move(consulta));
    EXPECT_EQ(aba.windowTitle(), QString::fromUtf8("Conferência da remessa"));
    // 4294967296 is 2 to the power of 32: cut to 32 bits it would become 0 and raise the first
    // message instead of the second.
    for (const auto& [codigo, mensagem] :
         {std::pair<qint64, QString>{0, kMsgSelecioneRemessaVisualizar},
          std::pair<qint64, QString>{4294967296LL, kMsgRemessaNaoEncontradaVisualizar}}) {
        aba.DefinirCodigo(codigo);
        try {
            aba.CriarRelatorio();
            // Reached only when nothing was raised, which is a failure for both codes.
            ADD_FAILURE() << codigo;
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), mensagem);
        }
    }
    // A single entry also proves that code 0 was refused before the query was called.
    EXPECT_EQ(pedidos->Pedidos, QList<qint64>{4294967296LL});  // the number whole, 64 bits
}

}  // namespace
}  // namespace banking

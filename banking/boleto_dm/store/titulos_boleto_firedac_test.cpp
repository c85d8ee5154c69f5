/*
 * Runs the slip emission queries against a test database filled once for the whole suite. The
 * fixture registers that database under the default connection definition, then inserts customers
 * and receivables whose dates sit on the edges of one period, 10 to 20 December 2026. The tests
 * only read, so they can share the rows and run in any order. One walks a table of filter
 * combinations and compares codes in order; the other covers the refused date kinds and the
 * customer list.
 */
#include "banking/boleto_dm/store/titulos_boleto_firedac.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <memory>

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

namespace banking {
namespace {

class TitulosBoletoStore : public ::testing::Test {
protected:
    // The definition is registered before any query runs, because the functions under test take no
    // connection argument. Receivables carry a customer code and are deleted before the customers,
    // so each run starts from known rows.
    static void SetUpTestSuite() {
        banco_ = std::make_unique<testsupport::BancoTeste>();
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_->Params());
        Executar(QStringLiteral("delete from TBCONTAR"));
        Executar(QStringLiteral("delete from TBCLIENTE"));
        // Inserted as Zeca, Ana, Mercado, which is not name order, so the customer test would
        // notice a query that returned rows as they were inserted.
        for (const auto& [id, nome] : {std::pair{7, "Zeca Materiais"}, std::pair{3, "Ana Tecidos"},
                                       std::pair{5, "Mercado Boa Vista"}}) {
            Executar(QStringLiteral("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, "
                                    "CLI_SITUACAO, CLI_CNPJCPF) values (?, ?, 'A', '123')"),
                     {id, QString::fromLatin1(nome)});
        }
        // Code, customer, situation, registered at, issued on, due on.
        struct Titulo {
            int id, cliente;
            const char* situacao;
            const char* cadastro;
            const char* emissao;
            const char* vencimento;
        };
        // The registration times bracket the period: 10 is one second before it, 11 its first
        // instant, 12 its last second and 13 the first instant after it. Title 14 lies inside the
        // period for all three dates, so only its situation "Q" keeps it out of the results.
        const Titulo titulos[] = {
            {10, 3, "A", "2026-12-09T23:59:59", "2026-12-09", "2027-01-09"},
            {11, 3, "A", "2026-12-10T00:00:00", "2026-12-10", "2026-12-20"},
            {12, 5, "A", "2026-12-20T23:59:59", "2026-12-20", "2026-12-21"},
            {13, 5, "A", "2026-12-21T00:00:00", "2026-12-21", "2026-12-10"},
            {14, 3, "Q", "2026-12-15T12:00:00", "2026-12-15", "2026-12-15"},
        };
        for (const Titulo& t : titulos) {
            Executar(QStringLiteral("insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, "
                                    "REC_SITUACAO, REC_DTCADASTRO, REC_DTEMISSAO, "
                                    "REC_DTVENCIMENTO, REC_VALOR) values (?, ?, ?, ?, ?, ?, 100)"),
                     {t.id, t.cliente, QString::fromLatin1(t.situacao),
                      QDateTime::fromString(QString::fromLatin1(t.cadastro), Qt::ISODate),
                      QDate::fromString(QString::fromLatin1(t.emissao), Qt::ISODate),
                      QDate::fromString(QString::fromLatin1(t.vencimento), Qt::ISODate)});
        }
    }
    static void TearDownTestSuite() { banco_.reset(); }

    // Opens a connection of its own for each statement, so it depends only on banco_ being set.
    // The values bind to the question marks by position.
    static void Executar(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_->Params());
        c.Open();
        platform::db::Query q(c);
        q.SetSQL(sql);
        q.SetParamValues(valores);
        q.ExecSQL();
    }
    // Reads from the current row to the end and keeps the order received, so comparing the list
    // also checks the sort by code.
    static QList<qint64> Codigos(framework::TConsultaComConexao consulta) {
        QList<qint64> codigos;
        for (; !consulta->Eof(); consulta->Next()) {
            codigos << consulta->FieldByName(QStringLiteral("REC_IDRECEBER")).AsLargeInt();
        }
        return codigos;
    }

    static std::unique_ptr<testsupport::BancoTeste> banco_;
};

std::unique_ptr<testsupport::BancoTeste> TitulosBoletoStore::banco_;

TEST_F(TitulosBoletoStore, OpenTitlesByDateKindPeriodAndCustomer) {
    const QDate dia10(2026, 12, 10);
    const QDate dia20(2026, 12, 20);
    struct Caso {
        const char* nome;
        int tipo;
        int cliente;
        QDate inicio, fim;
        QList<qint64> esperados;
    };
    // Expected codes follow from the rows above. By due date, 10 (9 January) and 12 (21 December)
    // fall out, leaving 11 and 13; customer 3 then narrows that to 11. With only a start of 20
    // December, titles 10 and 11 still come back, which shows that a single date filters nothing.
    // The one-day case spans 20 Dec 00:00 to 21 Dec 00:00 and finds 12.
    const Caso casos[] = {
        {"sem período", 0, 0, {}, {}, {10, 11, 12, 13}},
        {"cadastro inclui o dia final inteiro", 0, 0, dia10, dia20, {11, 12}},
        {"emissão", 1, 0, dia10, dia20, {11, 12}},
        {"vencimento", 2, 0, dia10, dia20, {11, 13}},
        {"fim vazio desliga o período", 0, 0, dia20, {}, {10, 11, 12, 13}},
        {"início vazio desliga o período", 2, 0, {}, dia10, {10, 11, 12, 13}},
        {"um cliente", 0, 5, {}, {}, {12, 13}},
        {"cliente e período", 2, 3, dia10, dia20, {11}},
        {"um só dia", 0, 0, dia20, dia20, {12}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Codigos(AbrirTitulosEmAberto(c.tipo, c.cliente, c.inicio, c.fim)), c.esperados);
    }
    // The view's customer columns come along.
    framework::TConsultaComConexao consulta = AbrirTitulosEmAberto(0, 3, {}, {});
    ASSERT_FALSE(consulta->Eof());
    EXPECT_EQ(consulta->FieldByName(QStringLiteral("REC_CLIRAZAOSOCIAL")).AsString(),
              QStringLiteral("Ana Tecidos"));
}

TEST_F(TitulosBoletoStore, AnUnknownDateKindIsRefusedAndCustomersComeByName) {
    // The values just outside the accepted range 0 to 2, one on each side.
    for (int tipo : {-1, 3}) {
        SCOPED_TRACE(tipo);
        try {
            AbrirTitulosEmAberto(tipo, 0, {}, {});
            // Reached only when no exception was thrown; without it an accepted kind would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const framework::EArgumentOutOfRangeException& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Selecione o tipo de data."));
        }
    }
    framework::TConsultaComConexao clientes = AbrirClientesBoleto();
    QStringList nomes;
    for (; !clientes->Eof(); clientes->Next()) {
        nomes << clientes->FieldByName(QStringLiteral("CLI_RAZAOSOCIAL")).AsString();
    }
    EXPECT_EQ(nomes, QStringList({"Ana Tecidos", "Mercado Boa Vista", "Zeca Materiais"}));
    // Matches the five columns named in the customer select, so adding or removing one there means
    // changing this number.
    EXPECT_EQ(clientes->FieldCount(), 5);
}

}  // namespace
}  // namespace banking

/*
 * Tests the cancellation reader against a test database, then the export step that writes the
 * cancelled notes' files and report rows. The suite shares one database, and SetUp empties both
 * tables so that each test sees just the rows it inserts. Nota and Evento insert the rows, and Ler
 * runs the reader over March 2025. The last test goes through GerarXMLNFECancelamentos with a
 * signed sample note and looks at the folder, the report table and the screen log.
 */
#include "tools/xmlexport/export/store/cancelamentos_nfe.h"

#include "dfe/security/core/testing/nfe_exemplo.h"
#include "platform/db/memory_table.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/checks/core/manifesto_xml.h"
#include "tools/xmlexport/export/core/tabelas_relatorio.h"
#include "tools/xmlexport/export/store/nfe_canceladas.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"
#include "tools/xmlexport/road/core/log_tela.h"

#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/erro_exportador.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace {

using namespace tools::xmlexport;
using platform::db::Connection;

namespace t = tools::xmlexport::teste;

struct Tela : ITelaRoteiro {
    QStringList memo;
    void LimparLog() override {}
    void AcrescentarLog(const QString& l) override { memo << l; }
    void ExibirStatus(int, const QString&) override {}
    void ExibirBarraProgresso(int, int) override {}
    void ExibirChave(const QString&) override {}
    void ExibirArquivo(const QString&) override {}
    void HabilitarProcessar(bool) override {}
    void OcultarDivergencias() override {}
    void Repintar() override {}
};

class CancelamentosNFe : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() { delete banco_; }
    // Both tables are emptied here and not in TearDown, so rows left by an earlier test, even one
    // that failed halfway, cannot reach the next.
    void SetUp() override {
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
        conexao_->ExecSQL(QStringLiteral("delete from TB_NFELETRONICA_EVENTO"));
        conexao_->ExecSQL(QStringLiteral("delete from TBNFSAIDA"));
    }
    // The connection goes before TearDownTestSuite deletes the database it was opened on.
    void TearDown() override { conexao_.reset(); }

    // Builds a 44-digit key: 22 fixed digits, the series padded to 3 and the id padded to 19. Id
    // 100 in series 1 ends in 001 followed by 0000000000000000100, so equal numbers in different
    // series still get different keys.
    static QString Chave(int id, int serie) {
        return QStringLiteral("3525031122233300018155%1%2")
            .arg(serie, 3, 10, QLatin1Char('0'))
            .arg(id, 19, 10, QLatin1Char('0'));
    }
    // The value and the XML are derived from the series, so a row paired with the wrong series
    // shows up in the assertions: series 1 is worth 10.5 and series 2 is worth 21.
    void Nota(int id, int serie, const char* situacao, const QDateTime& emissao) {
        const QString chave = Chave(id, serie);
        conexao_->ExecSQL(
            QStringLiteral("insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, "
                           "NFS_DTEMISSAO, NFS_VLRNOTAFISCAL, NFS_NFE_CHAVE, NFS_NFE_XML) "
                           "values (?, ?, ?, ?, ?, ?, ?)"),
            {id, serie, QString::fromLatin1(situacao), emissao, 10.5 * serie, chave,
             QStringLiteral("<nfeProc serie=\"%1\"/>").arg(serie).toUtf8()});
    }
    // The protocol number is also embedded in the XML, which lets a test tell which event a row
    // came from. ID_EVENTO is not supplied, so tests that depend on event order rely on the
    // database numbering the rows as they are inserted.
    void Evento(int id, int serie, const char* tipo, const char* protocolo) {
        conexao_->ExecSQL(
            QStringLiteral("insert into TB_NFELETRONICA_EVENTO (ID_NFSAIDA, SERIE, TIPO, "
                           "DTHR_PROTOCOLO, NUMERO_PROTOCOLO, XML) values (?, ?, ?, ?, ?, ?)"),
            {id, serie, QString::fromLatin1(tipo), QDateTime(QDate(2025, 3, 20), QTime(9, 0)),
             QString::fromLatin1(protocolo),
             QStringLiteral("<procEventoNFe p=\"%1\"/>").arg(QLatin1String(protocolo)).toUtf8()});
    }
    std::vector<TCancelamentoNFe> Ler() {
        return LerCancelamentosNFe(*conexao_, QDate(2025, 3, 1), QDate(2025, 3, 31));
    }

    static testsupport::BancoTeste* banco_;
    std::unique_ptr<Connection> conexao_;
};

testsupport::BancoTeste* CancelamentosNFe::banco_ = nullptr;

TEST_F(CancelamentosNFe, NotaEEventoPeloNumeroEPelaSerie) {
    // Note 100 cancelled in series 1 beside an authorised note 100 of series 2, each with an
    // event row of its own.
    Nota(100, 1, "C", QDateTime(QDate(2025, 3, 10), QTime(8, 0)));
    Nota(100, 2, "E", QDateTime(QDate(2025, 3, 11), QTime(8, 0)));
    // Only this event matches on number, series and type. The second belongs to the other series
    // and the third has the right note but the type 'CCE', so dropping either the series or the
    // type condition from the join query would bring in a wrong row.
    Evento(100, 1, "CANC", "135250000000001");
    Evento(100, 2, "CCE", "135250000000002");
    Evento(100, 1, "CCE", "135250000000003");
    const auto linhas = Ler();
    ASSERT_EQ(linhas.size(), 1u);
    const TCancelamentoNFe& l = linhas.front();
    EXPECT_EQ(l.Id, 100);
    EXPECT_EQ(l.Serie, 1);
    EXPECT_EQ(l.Emissao, QDateTime(QDate(2025, 3, 10), QTime(8, 0)));
    // Currency counts in ten-thousandths here: 10.5 times series 1 is 10.50, held as the raw value
    // 105000.
    EXPECT_EQ(l.Total, platform::base::Currency::FromRaw(105000));
    EXPECT_EQ(l.Chave, Chave(100, 1));
    EXPECT_EQ(l.XMLNota, QByteArray("<nfeProc serie=\"1\"/>"));
    EXPECT_EQ(l.NumeroProtocolo, QStringLiteral("135250000000001"));
    EXPECT_EQ(l.DataProtocolo, QDateTime(QDate(2025, 3, 20), QTime(9, 0)));
    EXPECT_EQ(l.XMLEvento, QByteArray("<procEventoNFe p=\"135250000000001\"/>"));
}

// Notes 7 and 8 stand one minute apart across the end of the period, and notes 9 and 10 one minute
// apart across its start, so an error at either boundary changes the rows.
TEST_F(CancelamentosNFe, PeriodoEventosRepetidosENotasSemEvento) {
    Nota(7, 1, "C", QDateTime(QDate(2025, 3, 31), QTime(23, 59)));  // last day included
    Nota(8, 1, "C", QDateTime(QDate(2025, 4, 1), QTime(0, 0)));     // after the period
    Nota(9, 1, "C", QDateTime(QDate(2025, 2, 28), QTime(23, 59)));  // before it
    Nota(10, 1, "C", QDateTime(QDate(2025, 3, 1), QTime(0, 0)));    // no event: no row
    // Notes 8 and 9 get events as well, so their absence from the result can only come from the
    // date condition. Note 10 is left out of the loop on purpose.
    for (int id : {7, 8, 9}) {
        Evento(id, 1, "CANC", "1");
    }
    Evento(7, 1, "CANC", "2");  // two cancellations of one note: two rows
    const auto linhas = Ler();
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].Id, 7);
    EXPECT_EQ(linhas[1].Id, 7);
    // Both rows carry note 7, so only the protocol numbers can show that the events come back in
    // ID_EVENTO order.
    EXPECT_EQ(linhas[0].NumeroProtocolo, QStringLiteral("1"));
    EXPECT_EQ(linhas[1].NumeroProtocolo, QStringLiteral("2"));

    // Starts again with a single note that is in the period but not cancelled, which takes the
    // early return for an empty first pass.
    conexao_->ExecSQL(QStringLiteral("delete from TB_NFELETRONICA_EVENTO"));
    conexao_->ExecSQL(QStringLiteral("delete from TBNFSAIDA"));
    Nota(11, 1, "E", QDateTime(QDate(2025, 3, 5), QTime(8, 0)));
    EXPECT_TRUE(Ler().empty());
}

// Follows one cancelled note from the database to its two files and its report row, with an
// authorised note of the same number beside it that must leave no trace in either.
TEST_F(CancelamentosNFe, SoANotaCanceladaVaiParaNFECanceladas) {
    QTemporaryDir logs, tmp;
    // The folder is set before the log is started and unset after it is closed, so the log's whole
    // life falls within that of the temporary folder.
    qputenv("MRL_EXPORTADOR_LOG", logs.path().toUtf8());
    NovaExecucaoLog(QStringLiteral("teste"));
    // The fixture note is number 1 of series 1; an authorised note 1 of series 2 beside it.
    const QString chave = dfe::testing::ChaveExemplo();
    // Inserted by hand below because Nota would store its own key and a stub XML, while this test
    // needs the sample note's key to agree with the signed XML and its protocol.
    const QString proc = t::NFCeProc(t::Assinar(dfe::testing::NFeExemplo(), "NFe", "infNFe"),
                                     t::ProtNFe(chave, 100, 2));
    conexao_->ExecSQL(
        QStringLiteral("insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, "
                       "NFS_DTEMISSAO, NFS_VLRNOTAFISCAL, NFS_NFE_CHAVE, NFS_NFE_XML) "
                       "values (1, 1, 'C', ?, 10, ?, ?)"),
        {QDateTime(QDate(2025, 3, 10), QTime(8, 0)), chave, proc.toUtf8()});
    Nota(1, 2, "E", QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    conexao_->ExecSQL(
        QStringLiteral("insert into TB_NFELETRONICA_EVENTO (ID_NFSAIDA, SERIE, TIPO, "
                       "DTHR_PROTOCOLO, NUMERO_PROTOCOLO, XML) values (1, 1, 'CANC', ?, ?, ?)"),
        {QDateTime(QDate(2025, 3, 11), QTime(9, 0)), QStringLiteral("135250000000099"),
         t::ProcEvento(t::Evento(chave, 2)).toUtf8()});

    Tela tela;
    TLogTela log(tela);
    TManifestoXML manifesto;
    auto relatorio = CriarTabelaNFeCanceladas();
    // A leftover row from an earlier run. The count of 1 and the series 1 asserted below show that
    // the export clears the table before filling it.
    relatorio->Append({99, 9, QDate(2025, 3, 1), 0, QStringLiteral("antiga")});
    const QString pasta = tmp.path() + QStringLiteral("/NFE_CANCELADAS");
    GerarXMLNFECancelamentos(*conexao_, QDate(2025, 3, 1), QDate(2025, 3, 31), pasta, manifesto,
                             *relatorio, log);
    EXPECT_TRUE(tela.memo.contains(QStringLiteral("Gerando XML de Cancelamentos NF-e")));
    // Two files for the one cancelled note, its event and the note itself. Sorting by name puts
    // the event first because '-' comes before '.' after the shared "-procNFe".
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files, QDir::Name),
              QStringList({chave + QStringLiteral("-procNFe-Cancelamento.xml"),
                           chave + QStringLiteral("-procNFe.xml")}));
    ASSERT_EQ(relatorio->RecordCount(), 1);
    relatorio->First();
    EXPECT_EQ(relatorio->Value(QStringLiteral("SERIE")).toInt(), 1);
    // The report holds the key with the prefix "NFe", whereas the file names above use the bare
    // digits.
    EXPECT_EQ(relatorio->Value(QStringLiteral("CHAVE")).toString(), QStringLiteral("NFe") + chave);
    FecharLog();
    qunsetenv("MRL_EXPORTADOR_LOG");
}

}  // namespace

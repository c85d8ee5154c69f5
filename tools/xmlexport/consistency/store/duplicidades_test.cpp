/*
 * Runs the duplicate pass against a real test database and a fake SEFAZ, one scenario after
 * another from a table. For each scenario the fixture rewrites the receipt rows under one shared
 * key, runs CorrigirDuplicidades and compares the number of pending groups, the screen lines, the
 * surviving row and the confirmed audit lines. The database, the fake and the signed note live for
 * the whole suite, while the connection and the log belong to one test. The log file is shared by
 * the scenarios of a test, so its lines are compared from a position taken before each run.
 */
#include "tools/xmlexport/consistency/store/duplicidades.h"

#include "dfe/config/core/ini_segredo.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"
#include "tools/xmlexport/testing/sefaz_fake.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;
using platform::db::Connection;

struct Tela : ITelaRoteiro {
    QStringList memo;
    void LimparLog() override { memo.clear(); }
    void AcrescentarLog(const QString& l) override { memo << l; }
    void ExibirStatus(int, const QString&) override {}
    void ExibirBarraProgresso(int, int) override {}
    void ExibirChave(const QString&) override {}
    void ExibirArquivo(const QString&) override {}
    void HabilitarProcessar(bool) override {}
    void OcultarDivergencias() override {}
    void Repintar() override {}
};

// Nenhum is stored as a null DFE_XML, and Alterado is the authorised XML with its product name
// changed after signing.
enum class Xml { Valido, Nenhum, Alterado };

// The defaults describe a complete copy: authorised XML, an item, a payment, the protocol the fake
// also answers, and not cancelled. A scenario changes just the field it is about.
struct Linha {
    Xml xml = Xml::Valido;
    bool itens = true;
    bool pagamentos = true;
    const char* protocolo = "135250000000001";
    const char* total = nullptr;  // CUF_VLRTOTAL; nullptr: null
    const char* cancelado = "N";
    // Not a column: Gravar puts the row's id into IdsNaoFiscais of the run's state, so the row
    // stays in the table but is marked for the pass.
    bool naoFiscal = false;
};

// One group of rows sharing the key, with the expected outcome. The value of mantido selects which
// half of the test's checks applies.
struct Caso {
    const char* nome;
    std::vector<Linha> linhas;  // ids 1, 2, 3 ... in order
    bool consultar;
    int pendentes;
    const char* mensagem;  // a screen line holding it; the resolved line when empty
    int mantido;           // 0: nothing kept (refused)
};

class Duplicidades : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        fake_ = new t::SefazFake();
        Connection c(banco_->Params());
        c.Open();
        // The configuration is replaced by a single row holding the fake's certificate, its
        // password encrypted with the test key, and the test environment 'H', so nothing left in
        // the database decides how SEFAZ is queried.
        c.ExecSQL(QStringLiteral("delete from TB_NFELETRONICA_CFG"));
        c.ExecSQL(QStringLiteral("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, "
                                 "CERTIFICADO_NUMERO, CERTIFICADO_SENHA, WS_TIPO_AMBIENTE, "
                                 "WS_UF_DESTINO) values (1, ?, ?, 'H', 'SP')"),
                  {t::SefazFake::NumeroSerie(),
                   dfe::CifrarSegredoINI(t::kSenhaCertificadoTeste, t::kChaveSenhasTeste)});
        // One fixed answer serves all scenarios, since each row is stored with this key: status
        // 100, environment 2 and the protocol number that Linha has by default.
        const QString chave = t::ChaveNFCe();
        fake_->Responder(
            chave,
            t::RetConsSit(100, chave, t::ProtNFe(chave, 100, 2, QStringLiteral("135250000000001")),
                          {}, 2));
        // Signed once and reused. The signature covers infNFe, so XmlDe can wrap the note with a
        // protocol afterwards without invalidating it.
        assinada_ = t::Assinar(t::NFCe(1), "NFe", "infNFe");
    }
    static void TearDownTestSuite() {
        delete fake_;
        delete banco_;
    }
    void SetUp() override {
        // Both folders point into the test's temporary directory, and they are set before the
        // run's log is started.
        qputenv("MRL_EXPORTADOR_LOG", pasta_.filePath(QStringLiteral("log")).toUtf8());
        qputenv("MRL_EXPORTADOR_DADOS", pasta_.filePath(QStringLiteral("dados")).toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
    }
    void TearDown() override {
        // The connection and the log are closed here because pasta_, whose directory is removed
        // with it, is destroyed only after TearDown.
        conexao_.reset();
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
        qunsetenv("MRL_EXPORTADOR_DADOS");
    }
    static QByteArray XmlDe(Xml x) {
        const QString valido = t::NFCeProc(
            assinada_, t::ProtNFe(t::ChaveNFCe(), 100, 2, QStringLiteral("135250000000001")));
        switch (x) {
            case Xml::Valido:
                return valido.toUtf8();
            case Xml::Nenhum:
                return {};
            case Xml::Alterado: {
                QString alterado = valido;
                // The changed text lies inside the signed infNFe, so the digest no longer matches
                // even though the XML is well formed and still carries key and protocol.
                alterado.replace(QStringLiteral("<xProd>"), QStringLiteral("<xProd>X"));
                return alterado.toUtf8();
            }
        }
        // Not reached for the three enumerators; it gives the function a value on the path after
        // the switch.
        return {};
    }
    // Stores one receipt per Linha, all with the same key, number, series and date, and collects
    // the ids marked naoFiscal in the state that the caller then hands to the pass.
    void Gravar(const std::vector<Linha>& linhas, TEstadoExecucao& estado) {
        conexao_->ExecSQL(QStringLiteral("delete from TBCUPOMFISCAL"));
        qint64 id = 0;
        for (const Linha& l : linhas) {
            // Ids restart at 1 for each scenario and follow the vector, so Caso::mantido is simply
            // the position of the row expected to survive.
            ++id;
            const QByteArray xml = XmlDe(l.xml);
            // The total is bound as text and cast to numeric(18,4), so 10.03 is stored exactly
            // instead of passing through a binary double. A null total and an absent XML are bound
            // as null variants.
            conexao_->ExecSQL(
                QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, "
                               "CUF_CANCELADO, CUF_VLRTOTAL, DFE_MODELO, DFE_CHAVE, DFE_NUMERO, "
                               "DFE_SERIE, DFE_PROTOCOLO, DFE_STATUS, DFE_XML) values (?, ?, ?, "
                               "cast(? as numeric(18,4)), 65, ?, 1, 1, ?, 100, ?)"),
                {id, QDateTime(QDate(2025, 1, 15), QTime(10, 0)), QString::fromLatin1(l.cancelado),
                 l.total ? QVariant(QString::fromLatin1(l.total)) : QVariant(), t::ChaveNFCe(),
                 QString::fromLatin1(l.protocolo), xml.isEmpty() ? QVariant() : QVariant(xml)});
            if (l.itens) {
                conexao_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, "
                                                 "CFI_IDITEM, CFI_IDPRODUTO, CFI_QUANTIDADE, "
                                                 "CFI_VLRUNITARIO, CFI_VLRTOTAL) values (?, 1, "
                                                 "101, 1, 10, 10)"),
                                  {id});
            }
            if (l.pagamentos) {
                conexao_->ExecSQL(QStringLiteral("insert into TBCUPOMFISCALFINALIZADORA "
                                                 "(CFF_IDCPFISCAL, CFF_ITEM, CFF_IDFINALIZADORA, "
                                                 "CFF_VALOR) values (?, 1, 1, 10)"),
                                  {id});
            }
            if (l.naoFiscal) {
                estado.IdsNaoFiscais.insert(id);
            }
        }
    }
    // Gives receipts, items and payments as one string, for example "2/1/1" for a complete row
    // plus one without children. Comparing it before and after shows that a refusal deleted
    // nothing from the three tables.
    QString Contagem() {
        return QStringLiteral("%1/%2/%3")
            .arg(conexao_->ExecScalar(QStringLiteral("select count(*) from TBCUPOMFISCAL")).toInt())
            .arg(conexao_->ExecScalar(QStringLiteral("select count(*) from TBCUPOMFISCALITEM"))
                     .toInt())
            .arg(conexao_
                     ->ExecScalar(QStringLiteral("select count(*) from TBCUPOMFISCALFINALIZADORA"))
                     .toInt());
    }
    // Returns the text after "[marcador] " of each matching log line, in file order. The log is
    // closed first so the file can be read in full; the test calls this between runs and counts on
    // later lines being appended to the same file.
    QStringList Linhas(const char* marcador) const {
        FecharLog();
        QFile f(ArquivoLog());
        QStringList r;
        if (f.open(QIODevice::ReadOnly)) {
            const QString m =
                QStringLiteral("[") + QString::fromLatin1(marcador) + QStringLiteral("] ");
            for (const QString& l : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
                if (const qsizetype p = l.indexOf(m); p >= 0) {
                    r << l.mid(p + m.size());
                }
            }
        }
        return r;
    }

    // Created in SetUpTestSuite and deleted in TearDownTestSuite; the tests only borrow them.
    static testsupport::BancoTeste* banco_;
    static t::SefazFake* fake_;
    inline static QString assinada_;
    QTemporaryDir pasta_;
    std::unique_ptr<Connection> conexao_;
};
testsupport::BancoTeste* Duplicidades::banco_ = nullptr;
t::SefazFake* Duplicidades::fake_ = nullptr;

TEST_F(Duplicidades, GroupsAreResolvedOrLeftWhole) {
    // The initialisers follow the field order of Linha: XML, items, payments, protocol.
    const Linha semItens{Xml::Valido, false, false, "135250000000001"};
    const Linha semProtocolo{Xml::Valido, true, true, ""};
    Linha total003, total004, naoFiscal, canceladoX, alterado;
    total003.total = "10.03";
    total004.total = "9.96";
    naoFiscal.naoFiscal = true;
    canceladoX.cancelado = "X";
    alterado.xml = Xml::Alterado;
    // Two scenarios mark the total's tolerance: 10.03 is accepted and 9.96 refused, 0.03 above and
    // 0.04 below the 10 stored in item and payment. Two others add a third row that is marked
    // non-fiscal or has CUF_CANCELADO "X"; it still holds the key, so the final check for exactly
    // one row refuses the group. With identical rows the lowest id stays, while a complete row or
    // an unaltered XML wins over a lower id, as the expected id 2 shows.
    const Caso casos[] = {
        {"so_um_com_itens_e_pagamentos", {semItens, semProtocolo}, true, 0, "", 2},
        {"identicos_fica_o_menor", {Linha{}, Linha{}}, true, 0, "", 1},
        {"duplicado_sem_itens", {Linha{}, semItens}, true, 0, "", 1},
        {"total_003", {Linha{}, total003}, true, 0, "", 1},
        {"total_004",
         {Linha{}, total004},
         true,
         1,
         "Total comercial do duplicado difere do XML autorizado.",
         0},
        {"sem_xml_valido",
         {Linha{Xml::Nenhum}, Linha{Xml::Nenhum}},
         true,
         1,
         "Nenhum registro possui XML, chave e protocolo de autorizacao validos.",
         0},
        {"opcao_desmarcada",
         {Linha{}, Linha{}},
         false,
         1,
         "Marque Consultar e reconciliar NFC-e na SEFAZ antes de corrigir.",
         0},
        {"separado_pela_busca_pdv",
         {Linha{}, Linha{}, naoFiscal},
         true,
         1,
         "A conferencia final nao encontrou exatamente um registro da chave.",
         0},
        {"outro_cancelado",
         {Linha{}, Linha{}, canceladoX},
         true,
         1,
         "A conferencia final nao encontrou exatamente um registro da chave.",
         0},
        {"xml_alterado_nunca_fica", {alterado, Linha{}}, true, 0, "", 2},
    };
    const QString chave = t::ChaveNFCe();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Screen, state and SEFAZ query object are new in each scenario, so neither memo lines nor
        // IdsNaoFiscais nor earlier confirmations carry over.
        Tela tela;
        TLogTela log(tela);
        TEstadoExecucao estado;
        estado.CNPJ = t::kCNPJ;
        // The period has to contain 15 January 2025, the issue date Gravar gives to the rows.
        estado.Opcoes.DataInicial = QDate(2025, 1, 1);
        estado.Opcoes.DataFinal = QDate(2025, 1, 31);
        estado.Opcoes.ConsultarSemProtocolo = c.consultar;
        Gravar(c.linhas, estado);
        const QString antes = Contagem();
        TConsultaSEFAZ sefaz(*conexao_, estado, log, fake_->Acesso());
        TContextoRoteiro contexto{*conexao_, estado, log, sefaz};
        // The log file already holds the confirmations of earlier scenarios; this count marks
        // where the lines of the present one begin.
        const int confirmadasAntes = int(Linhas("ALTERACAO_CONFIRMADA").size());
        EXPECT_EQ(CorrigirDuplicidades(contexto), c.pendentes);
        // Checked for both outcomes: a refusal must close its transaction just as a commit does.
        EXPECT_FALSE(conexao_->InTransaction());
        const int linhas = int(c.linhas.size());
        // A refused group must leave the row counts as they were, name its reason on the screen
        // and confirm no change in the log.
        if (c.mantido == 0) {
            EXPECT_EQ(Contagem(), antes);
            EXPECT_TRUE(tela.memo.contains(QStringLiteral("Duplicidade pendente - chave: ") +
                                           chave + QStringLiteral("; ") +
                                           QString::fromUtf8(c.mensagem)))
                << tela.memo.join('\n').toStdString();
            EXPECT_EQ(int(Linhas("ALTERACAO_CONFIRMADA").size()), confirmadasAntes);
            continue;
        }
        EXPECT_TRUE(tela.memo.contains(QStringLiteral("Duplicidade resolvida - chave: %1; ID "
                                                      "mantido: %2; registros excluidos: %3")
                                           .arg(chave)
                                           .arg(c.mantido)
                                           .arg(linhas - 1)))
            << tela.memo.join('\n').toStdString();
        EXPECT_TRUE(tela.memo.contains(
            QStringLiteral("Grupos duplicados: 1; registros excluidos: %1; grupos pendentes: 0")
                .arg(linhas - 1)));
        // list() joins the ids of the remaining rows, so equality with a single id proves both
        // that one row is left and that it is the right one.
        EXPECT_EQ(conexao_
                      ->ExecScalar(QStringLiteral("select list(CUF_IDCPFISCAL) from "
                                                  "TBCUPOMFISCAL"))
                      .toString(),
                  QString::number(c.mantido));
        // In the first scenario the kept row was stored with an empty protocol, so the number read
        // here must come from SEFAZ's answer. Concatenating with || gives null if one part is
        // null, so the comparison also proves that the four columns are filled.
        EXPECT_EQ(conexao_
                      ->ExecScalar(QStringLiteral("select DFE_PROTOCOLO || '/' || DFE_STATUS || "
                                                  "'/' || DFE_STATUS_MSG || '/' || "
                                                  "CUF_CANCELADO from TBCUPOMFISCAL"))
                      .toString(),
                  QStringLiteral("135250000000001/100/Situacao 100/N"));
        // One removal per deleted row, then the kept row, all confirmed after the commit.
        QStringList esperadas;
        for (int id = 1; id <= linhas; ++id) {
            if (id != c.mantido) {
                esperadas << QStringLiteral(
                                 "Acao REMOVER_DUPLICATA; ID %1; motivo Copia "
                                 "equivalente; mantido ID %2")
                                 .arg(id)
                                 .arg(c.mantido);
            }
        }
        esperadas << QStringLiteral(
                         "Acao MANTER_DUPLICATA; ID %1; motivo Registro fiscal "
                         "preservado e normalizado")
                         .arg(c.mantido);
        // Skipping the earlier lines and comparing the whole list checks order and count too: two
        // rows with row 1 kept must give the removal of ID 2 and then the line for ID 1, and
        // nothing more.
        EXPECT_EQ(Linhas("ALTERACAO_CONFIRMADA").mid(confirmadasAntes), esperadas);
    }
}

}  // namespace

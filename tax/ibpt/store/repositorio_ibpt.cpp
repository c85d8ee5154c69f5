/*
 * Reads and writes TB_IBPT along two paths. The maintenance path lists rows and changes one at a
 * time: it locks the row, compares it with what the user saw, writes, rereads and only then
 * commits. The update path finds the company's state, takes a table file from the program folder
 * or the update service, parses it and replaces the active rows in a single transaction on a
 * connection of its own. Row writes report by result code and message, while the update path
 * throws.
 */
#include "tax/ibpt/store/repositorio_ibpt.h"

#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/fxutil/leitor_ibpt.h"
#include "platform/net/http_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>

namespace tax {

using framework::TAcaoCadastroSimples;
using platform::db::DbError;
using platform::db::Query;
namespace m = mensagens_ibpt;

namespace {

// The order and the ", " separator matter to Gravar. The three key columns must stay first, since
// the edit skips them by position, and the insert turns each ", " into ", :" to make its
// parameters. The names are also the parameter names used by BindChave and BindDados.
const QString kColunas = QStringLiteral(
    "CODIGO, TABELA, EX, ALI_NACIONAL, ALI_IMPORTADO, ALI_ESTADUAL, ALI_MUNICIPAL, CEST, "
    "DESCRICAO, ATIVO, INCIDE_FCP, CFOP_SAI_CF, CFOP_SAI_DE, CFOP_SAI_FE, CFOP_SAI_EX, "
    "CFOP_ENT_DE, CFOP_ENT_FE, CFOP_ENT_EX, CFOP_DEV_DE, CFOP_DEV_FE, CFOP_DEV_EX");
const QString kPorChave =
    QStringLiteral("where CODIGO = :CODIGO and TABELA = :TABELA and EX = :EX");

void BindChave(Query& q, const TChaveCadastroIBPT& chave) {
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(chave.Codigo);
    q.ParamByName(QStringLiteral("TABELA")).SetAsInteger(chave.Tabela);
    q.ParamByName(QStringLiteral("EX")).SetAsString(chave.Excecao);
}

// Takes any source that maps a column name to a QVariant, so a query row and a memory table row go
// through the same trimming and defaults. Gravar depends on this when it compares the two with ==.
template <typename Fonte>
TDadosCadastroIBPT LerLinha(const Fonte& valor) {
    TDadosCadastroIBPT d;
    d.Chave.Codigo = valor("CODIGO").toString().trimmed();
    d.Chave.Tabela = valor("TABELA").toInt();
    d.Chave.Excecao = valor("EX").toString().trimmed();
    d.Descricao = valor("DESCRICAO").toString();
    d.CEST = valor("CEST").toString().trimmed();
    d.Ativo = valor("ATIVO").toString().trimmed() == QLatin1String("S");
    d.IncideFCP = valor("INCIDE_FCP").toString().trimmed() == QLatin1String("S");
    // Null and text that does not parse both become zero; a value already held as Currency is
    // taken as it is, without a trip through text.
    auto moeda = [&](const char* c) {
        const QVariant v = valor(c);
        if (v.isNull())
            return Currency();
        if (v.template canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>())
            return v.template value<Currency>();
        return Currency::Parse(v.toString()).value_or(Currency());
    };
    d.Nacional = moeda("ALI_NACIONAL");
    d.Importado = moeda("ALI_IMPORTADO");
    d.Estadual = moeda("ALI_ESTADUAL");
    d.Municipal = moeda("ALI_MUNICIPAL");
    // Null reads as 0, the counterpart of BindDados storing 0 as null.
    for (int i = 0; i < kQuantidadeCFOPsIBPT; ++i) {
        const QVariant v = valor(kColunasCFOPIBPT[i]);
        d.CFOPs[i] = v.isNull() ? 0 : v.toInt();
    }
    return d;
}

TDadosCadastroIBPT LerConsulta(const Query& q) {
    return LerLinha([&](const char* c) -> QVariant {
        const auto& f = q.FieldByName(QLatin1String(c));
        if (f.IsNull())
            return {};
        // Numeric or scaled columns travel as Currency inside the variant, which is the case moeda
        // accepts directly.
        if (f.Type() == platform::db::FieldType::Numeric || f.Scale() > 0)
            return QVariant::fromValue(f.AsCurrency());
        return f.Value();
    });
}

// Reads the row of a key inside the write, with or without a lock; none when absent.
std::optional<TDadosCadastroIBPT> Reler(platform::db::Connection& c,
                                        const TChaveCadastroIBPT& chave, bool bloquear) {
    // With bloquear the row stays locked until the transaction ends, so nobody can change it
    // between the comparison and the write.
    Query q(c);
    q.SetSQL(QStringLiteral("select ") + kColunas + QStringLiteral("\r\nfrom TB_IBPT\r\n") +
             kPorChave + (bloquear ? QStringLiteral("\r\nwith lock") : QString()));
    BindChave(q, chave);
    q.Open();
    std::optional<TDadosCadastroIBPT> r;
    if (!q.Eof())
        r = LerConsulta(q);
    q.Close();
    return r;
}

// Binds everything except the key, which the caller sets with BindChave.
void BindDados(Query& q, const TDadosCadastroIBPT& d) {
    q.ParamByName(QStringLiteral("ALI_NACIONAL")).SetAsCurrency(d.Nacional);
    q.ParamByName(QStringLiteral("ALI_IMPORTADO")).SetAsCurrency(d.Importado);
    q.ParamByName(QStringLiteral("ALI_ESTADUAL")).SetAsCurrency(d.Estadual);
    q.ParamByName(QStringLiteral("ALI_MUNICIPAL")).SetAsCurrency(d.Municipal);
    // A blank CEST is stored as null and reads back as empty text, so both forms mean none.
    if (d.CEST.trimmed().isEmpty())
        q.ParamByName(QStringLiteral("CEST")).Clear();
    else
        q.ParamByName(QStringLiteral("CEST")).SetAsString(d.CEST.trimmed());
    q.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(d.Descricao);
    q.ParamByName(QStringLiteral("ATIVO")).SetAsString(d.Ativo ? "S" : "N");
    q.ParamByName(QStringLiteral("INCIDE_FCP")).SetAsString(d.IncideFCP ? "S" : "N");
    for (int i = 0; i < kQuantidadeCFOPsIBPT; ++i) {
        auto& p = q.ParamByName(QLatin1String(kColunasCFOPIBPT[i]));
        // Zero and negative numbers are both stored as null. A negative one would read back as 0,
        // differ from the row intended and make Gravar roll back.
        if (d.CFOPs[i] > 0)
            p.SetAsInteger(d.CFOPs[i]);
        else
            p.Clear();
    }
}

// Compares what was written with what was meant (the CEST as stored: trimmed, empty for none).
bool MesmoRegistro(const TDadosCadastroIBPT& gravado, TDadosCadastroIBPT pretendido) {
    // The row is taken by value, so trimming leaves the caller's copy alone. Other fields must
    // match exactly: a percentage the database rounded counts as a difference, and the key has to
    // arrive without outer spaces because LerLinha trims what it reads.
    pretendido.CEST = pretendido.CEST.trimmed();
    return gravado == pretendido;
}

}  // namespace

TRepositorioCadastroIBPT::TRepositorioCadastroIBPT(platform::db::Connection& Conexao)
    : FConexao(Conexao) {}

// Lists only rows of TABELA 0. The inner block ends the query's life before the connection is
// closed, and Destino keeps its own copy of the rows.
void TRepositorioCadastroIBPT::Carregar(platform::db::MemoryTable& Destino) {
    {
        Query q(FConexao);
        q.Open(QStringLiteral("select ") + kColunas +
               QStringLiteral("\r\nfrom TB_IBPT\r\nwhere TABELA = 0\r\norder by CODIGO, EX"));
        Destino.CopyFrom(q);
        q.Close();
    }
    FConexao.Close();
}

void TRepositorioCadastroIBPT::CarregarCFOPs(platform::db::MemoryTable& Saidas,
                                             platform::db::MemoryTable& Entradas,
                                             platform::db::MemoryTable& Devolucoes) {
    const QString base =
        QStringLiteral("select CFOP_IDCFOP as CODIGO, CFOP_DESCRESUMIDA as DESCRICAO from VWCFOP");
    // Each target is paired with its filter. The one for returns is empty, so that list holds
    // every CFOP of the view, whatever its type.
    const struct {
        platform::db::MemoryTable* destino;
        const char* condicao;
    } listas[] = {{&Saidas, " where CFOP_TIPO = 'S'"},
                  {&Entradas, " where CFOP_TIPO = 'E'"},
                  {&Devolucoes, ""}};
    for (const auto& l : listas) {
        Query q(FConexao);
        q.Open(base + QLatin1String(l.condicao) + QStringLiteral(" order by CFOP_IDCFOP"));
        l.destino->CopyFrom(q);
        q.Close();
    }
}

// Gives the row in the shape Reler produces, so it can serve as the Original that Gravar compares
// with the database.
TDadosCadastroIBPT TRepositorioCadastroIBPT::Ler(const platform::db::MemoryTable& Dataset) {
    return LerLinha([&](const char* c) { return Dataset.Value(QLatin1String(c)); });
}

// The steps run in one transaction, and any exception before the commit undoes them all. The
// outcome is given by the return value, not by whether Mensagem is empty.
int TRepositorioCadastroIBPT::Gravar(TAcaoCadastroSimples Acao, const TDadosCadastroIBPT& Original,
                                     const TDadosCadastroIBPT& Dados, QString& Mensagem) {
    Mensagem.clear();
    // An insert has no earlier row, so its key comes from the new data; an edit or deletion must
    // look for the row under the key it was loaded with.
    const TChaveCadastroIBPT chave =
        Acao == TAcaoCadastroSimples::csIncluir ? Dados.Chave : Original.Chave;
    int resultado = 0;
    platform::db::WriteTransaction transacao(FConexao);
    try {
        transacao.Start();
        if (Acao != TAcaoCadastroSimples::csIncluir) {
            // The comparison covers every field. If another user changed even the description
            // since the list was loaded, or deleted the row, the write stops here instead of
            // overwriting that work.
            const auto atual = Reler(FConexao, chave, true);
            if (!atual || !(*atual == Original))
                throw DbError(m::kAlterado);
        }
        Query q(FConexao);
        TDadosCadastroIBPT gravar = Dados;
        // Forces the key that is actually written, so the reread row is compared against it even
        // if Dados carries another.
        gravar.Chave = chave;
        if (Acao == TAcaoCadastroSimples::csIncluir) {
            QString parametros = kColunas;
            // "CODIGO, TABELA, EX" becomes "CODIGO, :TABELA, :EX"; the first colon comes from
            // "values (:" in the statement.
            parametros.replace(QStringLiteral(", "), QStringLiteral(", :"));
            q.SetSQL(QStringLiteral("insert into TB_IBPT (") + kColunas +
                     QStringLiteral(")\r\nvalues (:") + parametros + QStringLiteral(")"));
            BindChave(q, chave);
            BindDados(q, gravar);
        } else if (Acao == TAcaoCadastroSimples::csEditar) {
            QStringList atribuicoes;
            // mid(3) drops CODIGO, TABELA and EX, leaving them only in the where clause. The first
            // assignment is thus "ALI_NACIONAL = :ALI_NACIONAL".
            for (const QString& c : kColunas.split(QStringLiteral(", ")).mid(3))
                atribuicoes << c + QStringLiteral(" = :") + c;
            q.SetSQL(QStringLiteral("update TB_IBPT set ") +
                     atribuicoes.join(QStringLiteral(", ")) + QStringLiteral("\r\n") + kPorChave);
            BindChave(q, chave);
            BindDados(q, gravar);
        } else {
            q.SetSQL(QStringLiteral("delete from TB_IBPT\r\n") + kPorChave);
            BindChave(q, chave);
        }
        q.ExecSQL();
        // Zero rows means nothing was written and more than one means the key was not unique; both
        // are undone.
        if (q.RowsAffected() != 1)
            throw DbError(m::kNaoConfirmouAlteracao);
        q.Close();
        // Rereads before the commit, while a difference between stored and intended data can still
        // be rolled back. After a deletion the row must be absent.
        const auto relido = Reler(FConexao, chave, false);
        if (Acao == TAcaoCadastroSimples::csExcluir) {
            if (relido)
                throw DbError(m::kAindaExiste);
        } else if (!relido || !MesmoRegistro(*relido, gravar)) {
            throw DbError(m::kDivergem);
        }
        Confirmar(transacao);
        resultado = 1;
    } catch (const std::exception& e) {
        Mensagem = platform::db::ErrorText(e);
        // Once the commit has been requested, an error no longer tells whether the database kept
        // the change. The result is then 2 and the message asks for a check, because simply
        // repeating the write could be wrong. Before that point the answer is a plain 0.
        if (transacao.CommitRequested()) {
            Mensagem = m::kConfirmacaoIndisponivel;
            resultado = 2;
        } else {
            resultado = 0;
        }
        // A failed rollback is added to the message, so the first error stays visible.
        const QString falhaRollback = transacao.Rollback();
        if (!falhaRollback.isEmpty())
            Mensagem += QStringLiteral("\r\n") + falhaRollback;
    }
    // A failure to close does not alter resultado: a confirmed write still returns 1, with the
    // closing error in Mensagem.
    try {
        FConexao.Close();
    } catch (const std::exception& e) {
        Mensagem +=
            (Mensagem.isEmpty() ? QString() : QStringLiteral("\r\n")) + platform::db::ErrorText(e);
    }
    return resultado;
}

TPersistenciaCargaIBPT::TPersistenciaCargaIBPT(platform::db::ConnectionParams Banco)
    : FBanco(std::move(Banco)) {}

// An empty load is refused before the database is touched, since the first statement below would
// otherwise leave the table with no active row.
bool TPersistenciaCargaIBPT::Persistir(const TCargaIBPT& Carga) {
    if (Carga.Linhas.isEmpty())
        return false;
    platform::db::Connection conexao(FBanco);
    // A transaction does not survive a new connection, so a link lost midway has to fail the whole
    // load rather than go on with half of it.
    conexao.SetAutoReconnect(false);
    platform::db::WriteTransaction transacao(conexao);
    try {
        transacao.Start();
        Query q(conexao);
        // Every active row is switched off first and the lines of the load are switched on again,
        // so a code that left the published table stays stored but inactive. "is distinct from"
        // also catches rows where ATIVO is null, which "<>" would miss.
        q.SetSQL(QStringLiteral("update TB_IBPT set ATIVO = 'N' where ATIVO is distinct from 'N'"));
        q.ExecSQL();
        // With no matching clause, rows are matched by the table's primary key. CEST, INCIDE_FCP
        // and the CFOP columns are left out on purpose of the statement, so an existing row keeps
        // what the maintenance stored there.
        q.SetSQL(QStringLiteral(
            "update or insert into TB_IBPT (\r\n"
            "  CODIGO, TABELA, EX, ALI_NACIONAL, ALI_IMPORTADO, ALI_ESTADUAL, ALI_MUNICIPAL, "
            "DESCRICAO, ATIVO\r\n"
            ") values (:CODIGO, :TABELA, :EX, :NACIONAL, :IMPORTADO, :ESTADUAL, :MUNICIPAL, "
            ":DESCRICAO, 'S')"));
        // Parameters are looked up by name once and reused for every line. They belong to this
        // statement and are not used after the next SetSQL.
        auto& codigo = q.ParamByName(QStringLiteral("CODIGO"));
        auto& tabela = q.ParamByName(QStringLiteral("TABELA"));
        auto& ex = q.ParamByName(QStringLiteral("EX"));
        auto& nacional = q.ParamByName(QStringLiteral("NACIONAL"));
        auto& importado = q.ParamByName(QStringLiteral("IMPORTADO"));
        auto& estadual = q.ParamByName(QStringLiteral("ESTADUAL"));
        auto& municipal = q.ParamByName(QStringLiteral("MUNICIPAL"));
        auto& descricao = q.ParamByName(QStringLiteral("DESCRICAO"));
        for (const TLinhaImportacaoIBPT& l : Carga.Linhas) {
            codigo.SetAsString(l.Chave.Codigo);
            tabela.SetAsInteger(l.Chave.Tabela);
            ex.SetAsString(l.Chave.Excecao);
            nacional.SetAsCurrency(l.Nacional);
            importado.SetAsCurrency(l.Importado);
            estadual.SetAsCurrency(l.Estadual);
            municipal.SetAsCurrency(l.Municipal);
            descricao.SetAsString(l.Descricao);
            q.ExecSQL();
        }
        // The validity record is updated, not created, so the row with ID 1 must already exist.
        // Sharing the transaction with the lines keeps the percentages and their validity dates
        // from getting out of step.
        q.SetSQL(QStringLiteral(
            "update TB_IBPT_TABELA set VIGENCIA_INICIO = :INICIO, VIGENCIA_FIM = :FIM,\r\n"
            "  CHAVE = :CHAVE, VERSAO = :VERSAO, FONTE = :FONTE\r\n"
            "where ID = 1"));
        q.ParamByName(QStringLiteral("INICIO")).SetAsDate(Carga.Inicio);
        q.ParamByName(QStringLiteral("FIM")).SetAsDate(Carga.Fim);
        q.ParamByName(QStringLiteral("CHAVE")).SetAsString(Carga.Chave);
        q.ParamByName(QStringLiteral("VERSAO")).SetAsString(Carga.Versao);
        q.ParamByName(QStringLiteral("FONTE")).SetAsString(Carga.Fonte);
        q.ExecSQL();
        if (q.RowsAffected() != 1)
            throw DbError(m::kVigenciaNaoLocalizada);
        q.Close();
        Confirmar(transacao);
    } catch (const std::exception&) {
        // After a commit request the outcome is unknown, so the original error gives way to one
        // that asks for a check. Earlier errors are rolled back and rethrown unchanged.
        if (transacao.CommitRequested())
            throw DbError(m::kCargaNaoConfirmada);
        transacao.Rollback();
        throw;
    }
    return true;
}

bool PersistirCargaIBPT(const TCargaIBPT& Carga) {
    return TPersistenciaCargaIBPT(
               platform::db::ConnectionDefinitions::Global().Resolve(framework::kDefinicaoConexao))
        .Persistir(Carga);
}

// Missing entries read as empty text, and that has meaning: an empty EnderecoVersao makes Executar
// work from local files, while an empty EnderecoDownload only fails when a download is needed.
TOpcoesAtualizacaoIBPT OpcoesAtualizacaoIBPT() {
    TOpcoesAtualizacaoIBPT o;
    const auto& ini = framework::ConfigINI();
    o.EnderecoVersao =
        ini.ReadString(QStringLiteral("IBPT"), QStringLiteral("EnderecoVersao"), {}).trimmed();
    o.EnderecoDownload =
        ini.ReadString(QStringLiteral("IBPT"), QStringLiteral("EnderecoDownload"), {}).trimmed();
    o.PastaPrograma = framework::PastaPrograma();
    return o;
}

TAtualizacaoIBPT::TAtualizacaoIBPT(TOpcoesAtualizacaoIBPT Opcoes,
                                   platform::db::ConnectionParams Banco)
    : FOpcoes(std::move(Opcoes)), FBanco(std::move(Banco)) {}

namespace {

std::filesystem::path PastaIBPT(const QString& pastaPrograma) {
    return std::filesystem::path(pastaPrograma.toStdString()) / "IBPT";
}

QString Texto(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// The update service is reached only over https with its certificate verified, without a
// proxy, an encoding or a log.
platform::net::HttpOptions OpcoesHttp(const TOpcoesAtualizacaoIBPT& o) {
    platform::net::HttpOptions h;
    h.timeoutMs = o.TempoLimiteMs;
    h.caBundle = o.CertificadosCA;
    h.proxyHost.clear();
    h.proxyPort = 8080;
    // The size cap is the constant of the IBPT reader; VersaoAtual lowers it for its own short
    // answer.
    h.maxResponseBytes = platform::fxutil::kTamanhoMaximoIBPT;
    return h;
}

// Tests only the prefix, in any letter case, so an empty address is refused as well. The address
// passes through UrlForMessages before it appears in the error.
void ExigirHttps(const QString& endereco) {
    if (!endereco.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        throw EAtualizacaoIBPT(
            QString::fromUtf8("O endereço do serviço da tabela IBPT deve usar https: %1")
                .arg(platform::net::UrlForMessages(endereco)));
}

}  // namespace

// Uses the company with ID 1. A null state becomes empty text, which NomeArquivoIBPT later
// refuses.
QString TAtualizacaoIBPT::UFEmpresa() {
    platform::db::Connection c(FBanco);
    const QVariant uf =
        c.ExecScalar(QStringLiteral("select EMP_UF from TBEMPRESA where EMP_IDEMPRESA = 1"));
    return uf.toString().trimmed();
}

// Returns the service's text trimmed but otherwise unchecked; NomeArquivoIBPT validates it before
// it can become part of a path.
QString TAtualizacaoIBPT::VersaoAtual() {
    ExigirHttps(FOpcoes.EnderecoVersao);
    platform::net::HttpOptions h = OpcoesHttp(FOpcoes);
    // At most 20 characters are accepted as a version, so a small cap is enough.
    h.maxResponseBytes = 4096;
    platform::net::HttpResponse r;
    try {
        r = platform::net::HttpGet(FOpcoes.EnderecoVersao, h);
    } catch (const platform::net::HttpError& e) {
        throw EAtualizacaoIBPT(
            QString::fromUtf8("Não foi possível consultar a versão da tabela IBPT: %1")
                .arg(e.Mensagem()));
    }
    // An answer outside 200 to 299 still has a body, and without this test an error page would be
    // taken for a version.
    if (r.status < 200 || r.status > 299)
        throw EAtualizacaoIBPT(
            QString::fromUtf8("Não foi possível consultar a versão da tabela IBPT (HTTP %1).")
                .arg(r.status));
    return QString::fromUtf8(r.body).trimmed();
}

// The prefix comes from a made-up version: for SP, "TabelaIBPTaxSP0.csv" loses its last five
// characters, "0.csv", and leaves "TabelaIBPTaxSP".
QString TAtualizacaoIBPT::ArquivoLocal(const QString& UF) {
    // Without the update service the newest file of the state already in the folder serves.
    const QString prefixo = NomeArquivoIBPT(UF, QStringLiteral("0")).chopped(5);
    const QDir pasta(Texto(PastaIBPT(FOpcoes.PastaPrograma)));
    // QDir::Time puts the most recently modified file first, so newest is judged by file date and
    // not by version text.
    const QFileInfoList arquivos =
        pasta.entryInfoList({prefixo + QStringLiteral("*.csv")}, QDir::Files, QDir::Time);
    for (const QFileInfo& f : arquivos) {
        // Cuts the prefix and ".csv": "TabelaIBPTaxSP24.1.A.csv" leaves "24.1.A". A copy named
        // "TabelaIBPTaxSP (1).csv" leaves " (1)", which is no valid version, and the search goes
        // on to the next file.
        const QString versao = f.fileName().mid(prefixo.size()).chopped(4);
        if (!VersaoIBPTValida(versao).isEmpty())
            return f.absoluteFilePath();
    }
    throw EAtualizacaoIBPT(
        QString::fromUtf8("Nenhum arquivo da tabela IBPT de %1 foi encontrado na pasta IBPT.")
            .arg(UF.trimmed().toUpper()));
}

// An HTTP error, a status outside 200 to 299 and an empty body all fall through to the same final
// throw. Only an address without https gets a message of its own.
QByteArray TAtualizacaoIBPT::Baixar(const QString& NomeArquivo) {
    if (FOpcoes.EnderecoDownload.isEmpty())
        throw EAtualizacaoIBPT(m::kDownloadFalhou);
    ExigirHttps(FOpcoes.EnderecoDownload);
    try {
        // Address and file name are joined as they are, so the configured address must already end
        // with its separator.
        const auto r =
            platform::net::HttpGet(FOpcoes.EnderecoDownload + NomeArquivo, OpcoesHttp(FOpcoes));
        if (r.status >= 200 && r.status <= 299 && !r.body.isEmpty())
            return r.body;
    } catch (const platform::net::HttpError&) {
        // Reported below in the system's words.
    }
    throw EAtualizacaoIBPT(m::kDownloadFalhou);
}

bool TAtualizacaoIBPT::Persistir(const TCargaIBPT& Carga) {
    return TPersistenciaCargaIBPT(FBanco).Persistir(Carga);
}

// Picks the file, parses it and persists the load, in that order, so the database is not written
// until a table has been read in full. Errors from any step reach the caller.
void TAtualizacaoIBPT::Executar(const TEtapaAtualizacaoIBPT& Etapa) {
    // The callback is optional; this wrapper spares each step the test for an empty one.
    auto etapa = [&](const QString& nome, const QString& texto) {
        if (Etapa)
            Etapa(nome, texto);
    };
    etapa(QString(), m::kAguardeAtualizando);
    // Cleared at the start so that a run failing before a file is chosen does not leave the
    // previous run's path behind.
    FArquivo.clear();
    const QString uf = UFEmpresa();
    platform::fxutil::TTabelaIBPT tabela;
    if (FOpcoes.EnderecoVersao.isEmpty()) {
        NomeArquivoIBPT(uf, QStringLiteral("0"));  // the state is checked first
        FArquivo = ArquivoLocal(uf);
        tabela = platform::fxutil::LerArquivoIBPT(FArquivo);
    } else {
        // The version is part of the name, so a file already in the folder under this name is
        // reused without a download, and a new version leads to a new name.
        const QString nome = NomeArquivoIBPT(uf, VersaoAtual());
        const std::filesystem::path pasta = PastaIBPT(FOpcoes.PastaPrograma);
        const std::filesystem::path caminho = pasta / nome.toStdString();
        FArquivo = Texto(caminho);
        if (QFileInfo::exists(FArquivo)) {
            tabela = platform::fxutil::LerArquivoIBPT(FArquivo);
        } else {
            etapa(QStringLiteral("Download"), m::kAguardeDownload);
            const QByteArray conteudo = Baixar(nome);
            // A file that does not read, or holds no NCM, is never kept: the next run would
            // find it again.
            tabela = platform::fxutil::LerTabelaIBPT(conteudo);
            if (MontarCargaIBPT(tabela).Linhas.isEmpty())
                throw EAtualizacaoIBPT(m::kSemNCM);
            if (!QDir().mkpath(Texto(pasta)))
                throw EAtualizacaoIBPT(
                    QString::fromUtf8("Não foi possível criar a pasta %1.").arg(Texto(pasta)));
            // QSaveFile writes to a temporary file and puts it in place on commit. A write cut
            // short therefore leaves nothing under the final name, where the existence test above
            // would take it for a complete table.
            QSaveFile arquivo(FArquivo);
            if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() ||
                !arquivo.commit())
                throw EAtualizacaoIBPT(
                    QString::fromUtf8("Não foi possível gravar o arquivo %1.").arg(FArquivo));
        }
    }
    etapa(QString::fromUtf8("Gravação"), m::kAtualizandoBanco);
    // Files found in the folder were not checked for NCM lines as downloads are, so an empty load
    // from them is caught here, through the false that Persistir returns.
    if (!Persistir(MontarCargaIBPT(tabela)))
        throw EAtualizacaoIBPT(m::kSemNCM);
}

// Reads the settings and resolves the connection anew on each call, so a changed configuration can
// take effect on the next update.
void AtualizarTabelaIBPT(const TEtapaAtualizacaoIBPT& Etapa) {
    TAtualizacaoIBPT(OpcoesAtualizacaoIBPT(), platform::db::ConnectionDefinitions::Global().Resolve(
                                                  framework::kDefinicaoConexao))
        .Executar(Etapa);
}

}  // namespace tax

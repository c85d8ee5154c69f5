/*
 * Applies one prepared update to a coupon and leaves a trail of it in the log.
 * ExecutarCorrecaoAuditada drives the sequence inside one transaction: lock the row, take the
 * snapshot before, update, read back, prepare the history, commit. A failure at any step leaves as
 * an exception, so later steps do not run. RegistrarHistorico and VerificarDependentes also serve
 * callers that hold a transaction of their own, and both refuse to work without an active one. The
 * catalogue tells VerificarDependentes which foreign keys to follow.
 */
#include "tools/xmlexport/consistency/store/correcao_auditada.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/checks/store/registro_cupom.h"
#include "tools/xmlexport/consistency/store/transacao_correcao.h"

#include <QDateTime>
#include <QList>
#include <cstdlib>

namespace tools::xmlexport {

namespace {

[[noreturn]] void Falhar(const QString& mensagem) {
    throw EExportadorXML(mensagem);
}

// This text is both the start of the ALTERACAO_PREPARADA line and the entry kept with the
// transaction, for example "Acao CORRIGIR_DESCONTO; ID 1001; motivo lote". Changing it changes how
// the lines of one change are matched.
QString Entrada(qint64 id, const QString& acao, const QString& motivo) {
    return QStringLiteral("Acao ") + acao + QStringLiteral("; ID ") + QString::number(id) +
           QStringLiteral("; motivo ") + motivo;
}

QString Cabecalho(qint64 id, const QString& acao) {
    return QStringLiteral("ID ") + QString::number(id) + QStringLiteral("; acao ") + acao;
}

// Walks the parameters of the SQL, not those of the map. Map entries the SQL does not use are
// ignored, so a command can carry values meant for the read-back alone. A parameter missing from
// the map is bound as null.
void Vincular(platform::db::Query& q, const QVariantMap& parametros) {
    for (const QString& nome : q.ParamNames()) {
        // The keys of the map must be upper case: ":id" in the SQL finds "ID", while a key "Id" is
        // never found and the parameter becomes null.
        const auto i = parametros.constFind(nome.toUpper());
        if (i == parametros.constEnd()) {
            q.ParamByName(nome).Clear();
        } else if (i.value().isNull()) {
            q.ParamByName(nome).Clear();
        } else {
            q.ParamByName(nome).SetValue(i.value());
        }
    }
}

// The stored column against the command's parameter: both null, or both present with the same
// text.
void ConferirCampo(const platform::db::Query& q, const char* coluna, const QVariantMap& parametros,
                   const char* parametro) {
    // A column that the query did not return stays nullptr and counts as null below.
    const platform::db::Field* campo = nullptr;
    for (int i = 0; i < q.FieldCount(); ++i) {
        if (q.Fields(i).Name().compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
            campo = &q.Fields(i);
        }
    }
    // A parameter missing from the map gives an invalid value, which also counts as null. The
    // check then demands a null column.
    const QVariant valor = parametros.value(QString::fromLatin1(parametro));
    const bool nuloGravado = !campo || campo->IsNull();
    const bool nuloParametro = valor.isNull() || !valor.isValid();
    bool igual = nuloGravado && nuloParametro;
    if (!nuloGravado && !nuloParametro) {
        // The XML column holds the document's bytes: compared byte for byte.
        if (valor.typeId() == QMetaType::QByteArray || qstrcmp(coluna, "DFE_XML") == 0) {
            const QByteArray bytes = valor.typeId() == QMetaType::QByteArray
                                         ? valor.toByteArray()
                                         : valor.toString().toUtf8();
            igual = campo->AsBytes() == bytes;
        } else {
            // Compared as text, so the number 8 in the map matches a stored 8 whatever numeric
            // type each side has.
            igual = campo->AsString() == valor.toString();
        }
    }
    if (!igual) {
        Falhar(QStringLiteral("Campo gravado diverge da correcao: ") + QString::fromLatin1(coluna));
    }
}

// Compares the protocol time with a tolerance of one millisecond in either direction: differences
// of 1 and -1 pass, 2 and -2 fail. Two nulls agree, and one null against a value does not.
bool DataConfere(const platform::db::Query& q, const QVariant& parametro) {
    const platform::db::Field* campo = nullptr;
    for (int i = 0; i < q.FieldCount(); ++i) {
        if (q.Fields(i).Name() == QLatin1String("DFE_DTHRPROTOCOLO")) {
            campo = &q.Fields(i);
        }
    }
    if (!campo || campo->IsNull() || parametro.isNull() || !parametro.isValid()) {
        return (!campo || campo->IsNull()) && (parametro.isNull() || !parametro.isValid());
    }
    const QDateTime gravada = campo->AsDateTime();
    const QDateTime esperada = parametro.toDateTime();
    // A parameter that cannot be read as a date fails here instead of matching by chance.
    return esperada.isValid() && std::llabs(gravada.msecsTo(esperada)) <= 1;
}

}  // namespace

void RegistrarHistorico(platform::db::Connection& conexao, TTransacaoCorrecao* transacao, qint64 id,
                        const QString& acao, const QString& motivo, const QString& antes) {
    if (!transacao || !transacao->Active()) {
        Falhar(QStringLiteral("Historico exige transacao ativa."));
    }
    // Several changes in one transaction collect in the same list, in the order they were made.
    TAuditoriaTransacao& auditoria = transacao->CriarAuditoria();
    const QString entrada = Entrada(id, acao, motivo);
    // Read after the caller's update and in the same transaction, so it shows the new values
    // before they are committed.
    const QString depois = InstantaneoCupom(conexao, id);
    // The line is written before the entry is added, so if writing throws, the list holds no entry
    // without its line.
    RegistrarLog(QStringLiteral("ALTERACAO_PREPARADA"),
                 entrada + QStringLiteral("; aguardando commit; ANTES: ") + antes +
                     QStringLiteral("; DEPOIS: ") + depois);
    auditoria.Operacoes.append(entrada);
}

void ExecutarCorrecaoAuditada(platform::db::Connection& conexao, const TComandoCorrecao& comando,
                              const QString& acao, const QString& motivo, qint64 id) {
    // Declared before the queries, so it outlives them when an exception leaves this function.
    TTransacaoCorrecao transacao(conexao);
    // Written before the transaction starts, so an attempt that fails later still leaves its start
    // in the log.
    RegistrarLog(QStringLiteral("CORRECAO_INICIO"),
                 Cabecalho(id, acao) + QStringLiteral("; motivo ") + motivo);
    transacao.StartTransaction();
    {
        platform::db::Query trava(conexao);
        // WITH LOCK holds the row until the transaction ends, not just until the query closes. No
        // other writer can then change it between the snapshot and the update.
        trava.SetSQL(QStringLiteral(
            "SELECT CUF_IDCPFISCAL FROM TBCUPOMFISCAL WHERE CUF_IDCPFISCAL=:ID WITH LOCK"));
        trava.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        trava.Open();
        const bool existe = !trava.Eof();
        trava.Close();
        if (!existe) {
            Falhar(QStringLiteral("Registro nao existe mais para atualizacao."));
        }
    }
    // Must come after the lock and before the update; it becomes the ANTES part of the history.
    const QString antes = InstantaneoCupom(conexao, id);
    {
        platform::db::Query atualizacao(conexao);
        atualizacao.SetSQL(comando.SQL);
        Vincular(atualizacao, comando.Parametros);
        atualizacao.ExecSQL();
        // Zero rows means the WHERE of the command did not match, for example because the key is
        // no longer the expected one. More than one means the command reaches beyond this coupon.
        if (atualizacao.RowsAffected() != 1) {
            Falhar(QStringLiteral("Atualizacao fiscal deve afetar exatamente um registro."));
        }
    }
    // The read-back comes before the history, so a row that diverges gets no ALTERACAO_PREPARADA
    // line.
    ConferirGravacao(conexao, comando, acao, id);
    RegistrarHistorico(conexao, &transacao, id, acao, motivo, antes);
    if (comando.AntesDoCommit) {
        comando.AntesDoCommit();
    }
    transacao.Commit();
    // Commit can return with the transaction still open. That counts as a failure, so the change
    // is rolled back and reported.
    if (conexao.InTransaction()) {
        try {
            RegistrarLog(QStringLiteral("CORRECAO_NAO_CONFIRMADA"),
                         Cabecalho(id, acao) + QStringLiteral("; transacao sera desfeita."));
        } catch (...) {
            // The rollback below matters more than the line.
        }
        conexao.Rollback();
        // Undone: the caller must not count or report it as done.
        Falhar(QStringLiteral("Correcao nao confirmada pelo banco; nada foi alterado."));
    }
}

void ConferirGravacao(platform::db::Connection& conexao, const TComandoCorrecao& comando,
                      const QString& acao, qint64 id) {
    const bool desconsiderar = acao == QLatin1String("DESCONSIDERAR_AUSENCIA_PDV");
    const bool pdv = acao == QLatin1String("IMPORTAR_XML_PDV");
    const bool arquivo = acao == QLatin1String("IMPORTAR_XML_ARQUIVO");
    if (!desconsiderar && !pdv && !arquivo) {
        return;
    }
    platform::db::Query q(conexao);
    q.SetSQL(QStringLiteral(
        "SELECT CUF_CANCELADO,DFE_MODELO,DFE_CHAVE,DFE_NUMERO,DFE_SERIE,DFE_PROTOCOLO,"
        "DFE_DTHRPROTOCOLO,DFE_STATUS,DFE_STATUS_MSG,DFE_XML FROM TBCUPOMFISCAL WHERE "
        "CUF_IDCPFISCAL=:ID"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    q.Open();
    if (q.Eof()) {
        Falhar(QStringLiteral("Registro ausente na conferencia da gravacao."));
    }
    const QVariantMap& p = comando.Parametros;
    if (desconsiderar) {
        // The indexes follow the SELECT list above: 0 is CUF_CANCELADO, 1 DFE_MODELO, 3 DFE_NUMERO
        // and 4 DFE_SERIE. Reordering the columns would check the wrong ones. A null does not pass
        // as zero.
        auto zero = [&](int i) { return !q.Fields(i).IsNull() && q.Fields(i).AsLargeInt() == 0; };
        if (!zero(1) || !zero(3) || !zero(4) || q.Fields(0).AsString() != QLatin1String("N")) {
            Falhar(QStringLiteral(
                "Modelo, numero, serie ou cancelamento divergentes apos desconsiderar cupom."));
        }
        // The key and the XML are compared with the values the caller passed, even when the update
        // itself does not set them.
        ConferirCampo(q, "DFE_CHAVE", p, "CHAVE");
        ConferirCampo(q, "DFE_XML", p, "XML");
    } else if (pdv) {
        // This action names its parameters differently from the columns, so each pair is written
        // out. The imported file uses the column names as parameter names, which lets the other
        // branch loop.
        ConferirCampo(q, "DFE_CHAVE", p, "CORRETA");
        ConferirCampo(q, "DFE_NUMERO", p, "NUMERO");
        ConferirCampo(q, "DFE_SERIE", p, "SERIE");
        ConferirCampo(q, "DFE_PROTOCOLO", p, "PROTOCOLO");
        ConferirCampo(q, "DFE_STATUS", p, "STATUS");
        ConferirCampo(q, "DFE_STATUS_MSG", p, "MOTIVO");
        ConferirCampo(q, "DFE_XML", p, "XML");
        if (!DataConfere(q, p.value(QStringLiteral("DATA")))) {
            Falhar(QStringLiteral("Data do protocolo gravada divergente."));
        }
    } else {
        for (const char* c : {"DFE_CHAVE", "DFE_NUMERO", "DFE_SERIE", "DFE_PROTOCOLO", "DFE_STATUS",
                              "DFE_STATUS_MSG", "DFE_XML"}) {
            ConferirCampo(q, c, p, c);
        }
        if (!DataConfere(q, p.value(QStringLiteral("DFE_DTHRPROTOCOLO")))) {
            Falhar(QStringLiteral("Data do protocolo importado divergente."));
        }
    }
    q.Close();
    // Reached only when all comparisons passed. The commit is still to come, so this line alone
    // does not prove that the change stayed.
    RegistrarLog(
        QStringLiteral("GRAVACAO_CONFERIDA"),
        Cabecalho(id, acao) + QStringLiteral("; campos relidos e confirmados antes do commit."));
}

void VerificarDependentes(platform::db::Connection& conexao, TTransacaoCorrecao* transacao,
                          const QString& tabela, const QString& campoId, qint64 id) {
    if (!transacao || !transacao->Active()) {
        Falhar(QStringLiteral("Historico exige transacao ativa."));
    }
    // One foreign key: its name, the child table and one join condition per column pair.
    struct Restricao {
        QString nome, filha;
        QStringList pares;
    };
    QList<Restricao> restricoes;
    {
        platform::db::Query q(conexao);
        q.Open(
            QStringLiteral(
                "SELECT TRIM(FK.RDB$CONSTRAINT_NAME), TRIM(FK.RDB$RELATION_NAME), "
                "TRIM(FS.RDB$FIELD_NAME), TRIM(PS.RDB$FIELD_NAME) "
                "FROM RDB$RELATION_CONSTRAINTS FK "
                "JOIN RDB$REF_CONSTRAINTS RC ON RC.RDB$CONSTRAINT_NAME=FK.RDB$CONSTRAINT_NAME "
                "JOIN RDB$RELATION_CONSTRAINTS PK ON PK.RDB$CONSTRAINT_NAME=RC.RDB$CONST_NAME_UQ "
                "JOIN RDB$INDEX_SEGMENTS FS ON FS.RDB$INDEX_NAME=FK.RDB$INDEX_NAME "
                "JOIN RDB$INDEX_SEGMENTS PS ON PS.RDB$INDEX_NAME=PK.RDB$INDEX_NAME "
                "AND PS.RDB$FIELD_POSITION=FS.RDB$FIELD_POSITION "
                "WHERE FK.RDB$CONSTRAINT_TYPE='FOREIGN KEY' AND PK.RDB$RELATION_NAME=:TABELA "
                "ORDER BY FK.RDB$CONSTRAINT_NAME, FS.RDB$FIELD_POSITION"),
            {tabela.toUpper()});
        for (; !q.Eof(); q.Next()) {
            // The query gives one row per key column, sorted by constraint name. Rows of one key
            // are therefore adjacent, and comparing with the last entry is enough to group them.
            const QString nome = q.Fields(0).AsString();
            if (restricoes.isEmpty() || restricoes.last().nome != nome) {
                restricoes.append({nome, q.Fields(1).AsString(), {}});
            }
            // A key over two columns gives two conditions, such as D."CUPOM"=P."CFI_IDCPFISCAL"
            // and D."ITEM"=P."CFI_IDITEM", joined with AND below. Using just one of them would
            // match children of other rows.
            restricoes.last().pares
                << QStringLiteral("D.") + IdentificadorCatalogo(q.Fields(2).AsString()) +
                       QStringLiteral("=P.") + IdentificadorCatalogo(q.Fields(3).AsString());
        }
        q.Close();
    }
    for (const Restricao& r : restricoes) {
        platform::db::Query q(conexao);
        // The join goes through the parent, so `campoId` need not be part of the foreign key.
        // FIRST 1 suffices, since one dependent row already blocks the correction. `tabela` and
        // `campoId` enter unquoted and must be plain identifiers.
        q.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM ") + IdentificadorCatalogo(r.filha) +
                 QStringLiteral(" D JOIN ") + tabela + QStringLiteral(" P ON ") +
                 r.pares.join(QStringLiteral(" AND ")) + QStringLiteral(" WHERE P.") + campoId +
                 QStringLiteral("=:ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        q.Open();
        const bool dependente = !q.Eof();
        q.Close();
        if (dependente) {
            Falhar(QStringLiteral("Correcao bloqueada: registros dependentes em ") + r.filha +
                   QStringLiteral(" precisam de tratamento especifico."));
        }
    }
}

}  // namespace tools::xmlexport

/*
 * Reads the coupon's database rows for the checks around a correction or a removal. One part turns
 * query results into text, either as a fingerprint for comparing two sets of rows or as a readable
 * snapshot of one coupon. The other part asks the Firebird catalogue which tables reference the
 * coupon and counts their rows for it. Table and column names from the catalogue are quoted before
 * they enter the SQL, while ids are bound as parameters.
 */
#include "tools/xmlexport/checks/store/registro_cupom.h"

#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"

#include <QList>
#include <QPair>

namespace tools::xmlexport {

QString IdentificadorCatalogo(const QString& nome) {
    QString r = nome;
    // A quote inside the name would end the identifier early, so A"B comes out as "A""B".
    r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

QString AssinaturaRegistros(platform::db::Connection& conexao, const QString& sql, qint64 id) {
    platform::db::Query q(conexao);
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
    QString r;
    for (q.Open(); !q.Eof(); q.Next()) {
        for (int i = 0; i < q.FieldCount(); ++i) {
            const QString texto = q.Fields(i).AsString();
            // The length keeps column borders unambiguous even when a text holds ";" or ":". The
            // values "ab" and "" give "2:ab;0:;", which differs from "1:a;1:b;".
            r += QString::number(texto.size()) + QLatin1Char(':') + texto + QLatin1Char(';');
        }
        r += QLatin1Char('|');
    }
    q.Close();
    return r;
}

void ConferirVinculosDuplicado(platform::db::Connection& conexao, qint64 idCupom) {
    // The referencing column at the position of CUF_IDCPFISCAL in the referenced key.
    QList<QPair<QString, QString>> vinculos;
    {
        platform::db::Query q(conexao);
        q.Open(
            QStringLiteral(
                "SELECT TRIM(FK.RDB$RELATION_NAME) AS TABELA, TRIM(FS.RDB$FIELD_NAME) AS CAMPO "
                "FROM RDB$RELATION_CONSTRAINTS FK "
                "JOIN RDB$REF_CONSTRAINTS RC ON RC.RDB$CONSTRAINT_NAME=FK.RDB$CONSTRAINT_NAME "
                "JOIN RDB$RELATION_CONSTRAINTS PK ON PK.RDB$CONSTRAINT_NAME=RC.RDB$CONST_NAME_UQ "
                "JOIN RDB$INDEX_SEGMENTS PS ON PS.RDB$INDEX_NAME=PK.RDB$INDEX_NAME "
                "JOIN RDB$INDEX_SEGMENTS FS ON FS.RDB$INDEX_NAME=FK.RDB$INDEX_NAME "
                "AND FS.RDB$FIELD_POSITION=PS.RDB$FIELD_POSITION "
                "WHERE FK.RDB$CONSTRAINT_TYPE='FOREIGN KEY' AND PK.RDB$RELATION_NAME=:TABELA "
                "AND PS.RDB$FIELD_NAME=:CAMPO"),
            {QStringLiteral("TBCUPOMFISCAL"), QStringLiteral("CUF_IDCPFISCAL")});
        for (; !q.Eof(); q.Next()) {
            vinculos.append({q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed()});
        }
        q.Close();
    }
    // The list is complete and the catalogue query closed before any count runs.
    for (const auto& [tabela, campo] : vinculos) {
        if (tabela == QLatin1String("TBCUPOMFISCALITEM") ||
            tabela == QLatin1String("TBCUPOMFISCALFINALIZADORA")) {
            continue;
        }
        platform::db::Query q(conexao);
        q.SetSQL(QStringLiteral("SELECT COUNT(*) AS QTD FROM ") + IdentificadorCatalogo(tabela) +
                 QStringLiteral(" WHERE ") + IdentificadorCatalogo(campo) + QStringLiteral("=:ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(idCupom);
        q.Open();
        // COUNT gives one row even without matches; the Eof test covers a result without rows.
        const qint64 quantidade = q.Eof() ? 0 : q.Fields(0).AsLargeInt();
        q.Close();
        if (quantidade > 0) {
            throw EExportadorXML(QStringLiteral("Duplicado possui vinculos adicionais em ") +
                                 tabela + QStringLiteral("; nada excluido."));
        }
    }
}

QString InstantaneoCupom(platform::db::Connection& conexao, qint64 idCupom) {
    // Inside the transaction of the change the snapshot also shows values not yet committed, which
    // the state after an update depends on.
    if (!conexao.IsOpen() || !conexao.InTransaction()) {
        throw EExportadorXML(
            QStringLiteral("Historico requer a mesma transacao ativa da alteracao."));
    }
    platform::db::Query q(conexao);
    // The XML enters by its length alone, so a different document of equal length leaves the
    // snapshot unchanged.
    q.SetSQL(QStringLiteral(
        "SELECT CUF_CANCELADO, DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, DFE_PROTOCOLO, "
        "DFE_STATUS, DFE_DTHRPROTOCOLO, CHAR_LENGTH(DFE_XML) AS TAMANHO_XML FROM TBCUPOMFISCAL "
        "WHERE CUF_IDCPFISCAL=:ID"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(idCupom);
    q.Open();
    if (q.Eof()) {
        q.Close();
        return QStringLiteral("Registro ausente");
    }
    QStringList partes;
    for (int i = 0; i < q.FieldCount(); ++i) {
        // The names come from the result itself, so the column order and the TAMANHO_XML alias
        // above decide the text.
        partes << q.Fields(i).Name() + QLatin1Char('=') + q.Fields(i).AsString();
    }
    q.Close();
    return partes.join(QStringLiteral("; "));
}

}  // namespace tools::xmlexport

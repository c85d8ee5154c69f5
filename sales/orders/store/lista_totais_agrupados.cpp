/*
 * Builds and runs the two reads behind a list of documents with totals. The caller names the key
 * and total columns in TLeituraListaTotais, FiltrarPeriodoECliente adds filter lines with their
 * values, MontarLeituraLote turns them into SQL, and LerListaComTotais runs it and merges the
 * totals into the rows. FecharLote then works out where the next batch starts. Parameters are
 * matched by position, so a filter line and its values must be added in the same order.
 */
#include "sales/orders/store/lista_totais_agrupados.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

#include <QHash>

namespace sales {

void FiltrarPeriodoECliente(QString& Filtros, TLeituraListaTotais& Leitura, const QString& Alias,
                            const QDateTime& Inicio, const QDateTime& Fim, int Cliente) {
    // The alias is the caller's own name, never a typed text.
    if (Inicio.isValid() && Fim.isValid()) {
        Filtros += QStringLiteral("and %1.DT_CADASTRO >= ? and %1.DT_CADASTRO < ?\r\n").arg(Alias);
        // The end is the midnight after the last day, itself excluded: a Fim of 31 March 12:00
        // takes in 23:59:59 of that day but not 1 April 00:00.
        Leitura.Valores << QDateTime(Inicio.date(), QTime(0, 0))
                        << QDateTime(Fim.date().addDays(1), QTime(0, 0));
    }
    if (Cliente > 0) {
        Filtros += QStringLiteral("and %1.ID_CLIENTE = ?\r\n").arg(Alias);
        Leitura.Valores << Cliente;
    }
}

void MontarLeituraLote(TLeituraListaTotais& Leitura, const QString& Selecao,
                       const QString& SelecaoTotais, const QString& Filtros, int Limite,
                       int Marco) {
    QString sql = Selecao + QStringLiteral(" where 1 = 1\r\n") + Filtros;
    if (Marco > 0) {
        sql += QStringLiteral("and %1 > ?\r\n").arg(Leitura.Chave);
        // Kept apart from Valores because Totais repeats the filters but has no placeholder for
        // the marker.
        Leitura.ValoresFim << Marco;
    }
    // The key's order lets the server walk the primary key and stop after the batch.
    sql += QStringLiteral("order by %1").arg(Leitura.Chave);
    if (Limite > 0)
        sql += QStringLiteral(" rows %1").arg(Limite);
    Leitura.Documentos = sql;
    Leitura.Totais = SelecaoTotais + QStringLiteral("\r\n") + Filtros +
                     QStringLiteral("and %1\r\ngroup by ") + Leitura.Chave;
}

bool FecharLote(platform::db::MemoryTable& Lote, const QString& ColunaChave, int Limite,
                int& Marco) {
    const int campo = Lote.FieldIndex(ColunaChave);
    // An empty batch leaves Marco where it was.
    if (Lote.RecordCount() > 0 && campo >= 0)
        Marco = Lote.ValueAt(Lote.RecordCount() - 1, campo).toInt();
    Lote.First();
    return Limite > 0 && Lote.RecordCount() == Limite;
}

void LerListaComTotais(platform::db::MemoryTable& Tabela, const TLeituraListaTotais& Leitura,
                       const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::TransactionOptions opcoes;
    opcoes.isolation = platform::db::Isolation::Snapshot;
    opcoes.readOnly = true;
    platform::db::MemoryTable t;
    QHash<int, QVariant> totais;
    int chave = -1;
    conexao->StartTransaction(opcoes);
    try {
        platform::db::Query q(*conexao);
        q.SetSQL(Leitura.Documentos);
        q.SetParamValues(Leitura.Valores + Leitura.ValoresFim);
        q.Open();
        t.CopyFrom(q);
        q.Close();
        // The result's column carries no alias, so "P.ID_PEDIDO" is looked up as "ID_PEDIDO".
        chave = t.FieldIndex(Leitura.Chave.section('.', -1));
        if (t.RecordCount() > 0 && chave >= 0) {
            const qint64 primeira = t.ValueAt(0, chave).toLongLong();
            const qint64 ultima = t.ValueAt(t.RecordCount() - 1, chave).toLongLong();
            const QVariantList intervalo{primeira, ultima};
            // Six rows over keys 1 to 7 give 6 < 12 and group every item of the range; two rows
            // with keys 3 and 20 give 17 against 4 and go through the filters.
            if (ultima - primeira < 2 * qint64(t.RecordCount())) {
                q.SetSQL(Leitura.TotaisItens.arg(
                    QStringLiteral("%1 between ? and ?").arg(Leitura.ChaveItens)));
                q.SetParamValues(intervalo);
            } else {
                q.SetSQL(
                    Leitura.Totais.arg(QStringLiteral("%1 between ? and ?").arg(Leitura.Chave)));
                q.SetParamValues(Leitura.Valores + intervalo);
            }
            q.Open();
            totais.reserve(t.RecordCount());
            for (; !q.Eof(); q.Next())
                totais.insert(q.Fields(0).AsInteger(), q.Fields(1).Value());
            q.Close();
        }
        conexao->Commit();
    } catch (...) {
        if (conexao->InTransaction())
            conexao->Rollback();
        throw;
    }
    conexao->Close();
    if (!totais.isEmpty() && chave >= 0 && t.FieldIndex(Leitura.ColunaTotal) >= 0) {
        for (int i = 0; i < t.RecordCount(); ++i) {
            const auto total = totais.constFind(t.ValueAt(i, chave).toInt());
            if (total == totais.cend())
                continue;
            t.MoveTo(i);
            t.SetValue(Leitura.ColunaTotal, *total);
        }
    }
    // The caller's table is replaced only here, so a read that throws leaves it as it was.
    Tabela = std::move(t);
    Tabela.First();
}

}  // namespace sales

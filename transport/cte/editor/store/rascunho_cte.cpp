/*
 * Copies each group of the edit session into an editable memory table and writes the edited rows
 * back. Each table gets an extra integer column, kLinhaEdicao, with the index of the session row a
 * record came from; saving uses it to tell changed, new and removed rows apart. A save that
 * succeeds loads the tables again, because rows added or deleted make the old indexes stale. A
 * save that fails takes the session's groups back to their save points and rethrows.
 */
#include "transport/cte/editor/store/rascunho_cte.h"

#include "transport/cte/editor/store/listas_cte_editor.h"

#include "platform/db/cached_updates.h"

#include <algorithm>

namespace transport {

using platform::db::CachedTable;
using platform::db::MemoryTable;

const QString TRascunhoCTe::kLinhaEdicao = QStringLiteral("LINHA_EDICAO_CTE");

TRascunhoCTe::TRascunhoCTe(TEdicaoCTeFireDAC& Edicao, const QString& Definicao) : FEdicao(Edicao) {
    for (int g = 0; g < kGruposEdicaoCTe; ++g) {
        const QString tabela = TEdicaoCTeFireDAC::TabelaDoGrupo(TGrupoEdicaoCTe(g));
        MemoryTable& m = FGrupos[g];
        for (const platform::db::MemoryField& f : DescreverColunasCTe(tabela, Definicao))
            m.AddField(f);
        platform::db::MemoryField linha;
        linha.name = kLinhaEdicao;
        linha.type = platform::db::FieldType::Integer;
        linha.readOnly = true;
        m.AddField(linha);
        Carregar(g);
    }
}

void TRascunhoCTe::Carregar(int g) {
    MemoryTable& m = FGrupos[g];
    const CachedTable& c = FEdicao.ObterDados(TGrupoEdicaoCTe(g));
    if (m.State() != MemoryTable::RowState::Browse)
        m.Post();
    m.Close();
    m.Open();
    const int linha = m.FieldIndex(kLinhaEdicao);
    for (int r = 0; r < c.RowCount(); ++r) {
        QVariantList valores;
        // The link column takes the session row's index r; the other columns are copied by name,
        // so the two tables need not share a column order.
        for (int i = 0; i < m.FieldCount(); ++i)
            valores << (i == linha ? QVariant(r) : c.Value(r, m.FieldDef(i).name));
        m.Append(valores);
    }
    m.First();
}

QVariant TRascunhoCTe::ValorCabecalho(const QString& Campo) const {
    const MemoryTable& c = FGrupos[0];
    return c.IsEmpty() ? QVariant() : c.Value(Campo);
}

QStringList TRascunhoCTe::CamposPendentes(const MemoryTable& Tabela) {
    QStringList rotulos;
    for (int i = 0; i < Tabela.FieldCount(); ++i) {
        const platform::db::MemoryField& f = Tabela.FieldDef(i);
        if (!f.required || f.name == kLinhaEdicao)
            continue;
        const QVariant v = Tabela.Value(f.name);
        // An empty string is as missing as a null, but a string of blanks or a zero counts as
        // filled in.
        if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
            rotulos << f.Label();
    }
    return rotulos;
}

void TRascunhoCTe::Gravar(platform::base::Currency Pis, platform::base::Currency Cofins) {
    std::array<qint64, kGruposEdicaoCTe> marcas{};
    // All save points are taken before the first change, so a failure in a later group also undoes
    // the earlier ones.
    for (int g = 0; g < kGruposEdicaoCTe; ++g)
        marcas[g] = FEdicao.ObterDados(TGrupoEdicaoCTe(g)).SavePoint();
    try {
        for (int g = 0; g < kGruposEdicaoCTe; ++g) {
            MemoryTable& m = FGrupos[g];
            CachedTable& c = FEdicao.ObterDados(TGrupoEdicaoCTe(g));
            const int linha = m.FieldIndex(kLinhaEdicao);
            // Sized before any row is appended, so the deletion below can only reach rows the
            // session already had.
            QVector<bool> mantida(c.RowCount(), false);
            for (int p = 0; p < m.TotalRecordCount(); ++p) {
                const QVariant r = m.RecordValue(p, linha);
                // With session rows 0, 1 and 2 and records linked to 0, 2 and null, rows 0 and 2
                // are compared and kept, the null one becomes row 3, and row 1 is deleted.
                const bool existente = !r.isNull() && r.toInt() < c.RowCount();
                const int destino = existente ? r.toInt() : c.AppendRow();
                if (existente)
                    mantida[destino] = true;
                for (int i = 0; i < m.FieldCount(); ++i) {
                    if (i == linha)
                        continue;
                    const QString campo = m.FieldDef(i).name;
                    const QVariant v = m.RecordValue(p, i);
                    const QVariant antes = c.Value(destino, campo);
                    // Only real differences are written: null matches only null, and two values
                    // are compared as they would be stored.
                    if (existente &&
                        (v.isNull() ? antes.isNull()
                                    : !antes.isNull() && platform::db::SameStoredValue(antes, v)))
                        continue;
                    if (!existente && v.isNull())
                        continue;
                    c.SetValue(destino, campo, v);
                }
            }
            // Runs from the last row down, so a deletion cannot shift the index of a row still to
            // be checked.
            for (int r = int(mantida.size()) - 1; r >= 0; --r)
                if (!mantida[r])
                    c.DeleteRow(r);
        }
        FEdicao.Gravar(Pis, Cofins);
    } catch (...) {
        for (int g = 0; g < kGruposEdicaoCTe; ++g)
            FEdicao.ObterDados(TGrupoEdicaoCTe(g)).RestoreSavePoint(marcas[g]);
        throw;
    }
    for (int g = 0; g < kGruposEdicaoCTe; ++g)
        Carregar(g);
}

}  // namespace transport

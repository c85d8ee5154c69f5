/*
 * Loads one CT-e into twelve cached tables, lets the caller change them in memory and writes them
 * back in a single transaction. Enum value, definition and cached table share one index, with the
 * header at 0. Gravar locks and rechecks the header row, applies the groups, has the database
 * recompute the tax figures and commits. The caches are marked as accepted only after the commit,
 * so a failed save can be repeated on the same session unless its outcome is unknown.
 */
#include "transport/cte/tables/store/edicao_cte.h"

#include "transport/cte/tables/store/escrita_cte.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace transport {

using platform::base::ERecusa;
using platform::db::CachedTable;
using platform::db::DbError;
using platform::db::Query;
using platform::db::WriteOutcome;
using platform::db::WriteTransaction;

namespace {

struct TDefinicaoGrupo {
    const char* tabela;
    QStringList chave;  // beside ID_CTE and ID_CTE_SERIE
};

// The groups in the order of TGrupoEdicaoCTe, each with the key its rows are updated by.
const TDefinicaoGrupo& Definicao(int grupo) {
    // The position is the enum value, so the two lists must change together: geLacres is 8 and
    // finds TB_CTE_LACRE. The index must lie between 0 and kGruposEdicaoCTe - 1.
    static const TDefinicaoGrupo grupos[kGruposEdicaoCTe] = {
        {"TB_CTE", {}},
        {"TB_CTE_FLUXO_PASSAGENS", {"PASSAGEM"}},
        {"TB_CTE_NFE", {"NFE_CHAVE"}},
        {"TB_CTE_COMPONENTES", {"NOME"}},
        {"TB_CTE_CARGA_QUANTIDADES", {"ID_UNIDADE_MEDIDA"}},
        {"TB_CTE_SEGURADORA", {"ID_RESP_SEGURO"}},
        {"TB_CTE_OBS_CONTRIBUINTE", {"IDENTIFICADOR_CAMPO"}},
        {"TB_CTE_OBS_FISCO", {"IDENTIFICADOR_CAMPO"}},
        {"TB_CTE_LACRE", {"LACRE"}},
        {"TB_CTE_ORDEM_COLETA", {"NUMERO", "SERIE"}},
        {"TB_CTE_MOTORISTA", {"ID_MOTORISTA"}},
        {"TB_CTE_NF", {"NUMERO", "SERIE"}},
    };
    return grupos[grupo];
}

// The IBS/CBS figures the database computes on the header.
const char* const kFigurasRTC[] = {
    "RTC_VL_BC_IBSCBS", "RTC_ALIQ_IBSUF", "RTC_VL_IBSUF", "RTC_ALIQ_IBSMUN", "RTC_VL_IBSMUN",
    "RTC_ALIQ_CBS",     "RTC_VL_CBS",     "RTC_RED_UF",   "RTC_RED_MUN",     "RTC_RED_CBS",
    "RTC_EFET_UF",      "RTC_EFET_MUN",   "RTC_EFET_CBS", "RTC_DIF_UF",      "RTC_DIF_MUN",
    "RTC_DIF_CBS",      "RTC_VDIF_UF",    "RTC_VDIF_MUN", "RTC_VDIF_CBS",    "RTC_DEV_UF",
    "RTC_DEV_MUN",      "RTC_DEV_CBS",    "RTC_VDEV_UF",  "RTC_VDEV_MUN",    "RTC_VDEV_CBS",
};

}  // namespace

TEdicaoCTeFireDAC::TEdicaoCTeFireDAC(int Numero, int Serie)
    : FConexao(framework::CriarConexaoTransacional()), FNumero(Numero), FSerie(Serie) {
    for (int g = 0; g < kGruposEdicaoCTe; ++g) {
        const TDefinicaoGrupo& d = Definicao(g);
        const QString tabela = QString::fromLatin1(d.tabela);
        // The row key is the CT-e's number and series plus the group's own columns: two columns
        // for TB_CTE, four for TB_CTE_NF.
        auto grupo = std::make_unique<CachedTable>(
            tabela,
            QStringList{QStringLiteral("ID_CTE"), QStringLiteral("ID_CTE_SERIE")} + d.chave);
        // An update names the key and the changed columns only, so that what another
        // workstation wrote in the other columns stays.
        grupo->SetWhereMode(platform::db::WhereMode::ChangedColumns);
        grupo->SetWriteChangedOnly(true);
        grupo->Load(
            *FConexao,
            QStringLiteral("select * from %1 where ID_CTE = ? and ID_CTE_SERIE = ?").arg(tabela),
            {Numero, Serie});
        FGrupos[g] = std::move(grupo);
    }
    // The header is the one group that must have a row; the others may be empty. A throw here
    // skips the destructor, and the members already built release the connection and the tables.
    if (FGrupos[0]->RowCount() == 0)
        throw ERecusa(QStringLiteral("O CT-e selecionado não foi localizado."));
}

TEdicaoCTeFireDAC::~TEdicaoCTeFireDAC() {
    // An exception escaping a destructor would end the program.
    try {
        FConexao->Close();
    } catch (...) {
        // Nothing is pending once a session goes away.
    }
}

CachedTable& TEdicaoCTeFireDAC::ObterDados(TGrupoEdicaoCTe Grupo) {
    return *FGrupos[static_cast<int>(Grupo)];
}

QString TEdicaoCTeFireDAC::TabelaDoGrupo(TGrupoEdicaoCTe Grupo) {
    return QString::fromLatin1(Definicao(static_cast<int>(Grupo)).tabela);
}

void TEdicaoCTeFireDAC::Gravar(platform::base::Currency Pis, platform::base::Currency Cofins) {
    // Refused before the connection is used, since the lost commit closed it and the changes may
    // already be stored.
    if (FConfirmacaoIndeterminada)
        throw ERecusa(
            QStringLiteral("A confirmação anterior ficou indeterminada. Confira o CT-e "
                           "na lista antes de tentar novamente."));
    platform::db::Connection& c = *FConexao;
    WriteTransaction transacao(c);
    QVariantList figuras;
    try {
        transacao.Start();
        {
            Query q(c);
            try {
                q.Open(QStringLiteral("select ID_STATUS, AUT_PROTOCOLO, AUT_CHAVE from TB_CTE "
                                      "where ID_CTE = ? and ID_CTE_SERIE = ? with lock"),
                       {FNumero, FSerie});
            } catch (const platform::db::LockConflictError& e) {
                // Another workstation holds the CT-e: said in the system's words, not the
                // engine's.
                throw platform::db::LockConflictError(kCTeEmUsoEmOutraEstacao, e.GdsCode(),
                                                      e.SqlCode());
            }
            // Judged on the row just locked, not on the cached header, which may be stale by now.
            // No row means the CT-e was deleted after it was loaded, and it is refused with the
            // same message.
            if (q.Eof() || q.Fields(0).AsString().trimmed() != "A" ||
                !q.Fields(1).AsString().trimmed().isEmpty() ||
                !q.Fields(2).AsString().trimmed().isEmpty())
                throw ERecusa(
                    QStringLiteral("Só é possível editar um CT-e em aberto e sem chave "
                                   "gravada. Confira a situação na manutenção."));
            q.Close();
        }
        for (const auto& grupo : FGrupos) {
            try {
                // Deletes go first, so a row removed and entered again with the same key does not
                // collide with itself.
                grupo->ApplyDeletes(c);
                grupo->ApplyWrites(c);
                grupo->Verify(c);
            } catch (const std::exception&) {
                // Names the table for the user; the outer handler then rolls back what the earlier
                // groups wrote.
                throw DbError(QStringLiteral("Falha ao confirmar as alterações em %1. Confira os "
                                             "dados e tente novamente.")
                                  .arg(grupo->Table()));
            }
        }
        const CachedTable& cabecalho = *FGrupos[0];
        // A blank classification leaves a row stored by an earlier save as it is, neither updated
        // nor deleted.
        if (!cabecalho.Value(0, QStringLiteral("RTC_CCLASSTRIB")).toString().trimmed().isEmpty())
            c.ExecSQL(QStringLiteral("update or insert into TB_CTE_RTC_FEDERAL (ID_CTE, "
                                     "ID_CTE_SERIE, PIS_PROPRIO, COFINS_PROPRIO) values (?, ?, ?, "
                                     "?) matching (ID_CTE, ID_CTE_SERIE)"),
                      {FNumero, FSerie, QVariant::fromValue(Pis), QVariant::fromValue(Cofins)});
        // The IBS/CBS figures, after the own debits that 2026's base deducts.
        c.ExecSQL(QStringLiteral("execute procedure PR_CTE_RTC_CALCULAR(?, ?)"), {FNumero, FSerie});
        {
            QStringList colunas;
            // The columns are read in the order of kFigurasRTC, which lets the loop after the
            // commit match figuras[i] to its name.
            for (const char* f : kFigurasRTC)
                colunas << QString::fromLatin1(f);
            Query q(c);
            q.Open(QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) +
                       QStringLiteral(" from TB_CTE where ID_CTE = ? and ID_CTE_SERIE = ?"),
                   {FNumero, FSerie});
            for (int i = 0; i < q.FieldCount(); ++i)
                figuras << q.Fields(i).Value();
            q.Close();
        }
        escrita_cte::AntesDeConfirmarCTe();
        transacao.Commit();
    } catch (const std::exception& e) {
        // The commit may or may not have taken effect, so no rollback is tried and the changes
        // stay pending. The flag is set before the connection is closed, so it holds even if
        // closing throws.
        if (transacao.OutcomeOf(e) == WriteOutcome::Indeterminate) {
            FConfirmacaoIndeterminada = true;
            platform::db::CloseAfterLostCommit(c);
            throw DbError(
                QStringLiteral("Não foi possível confirmar a gravação. Confira o CT-e "
                               "na lista antes de tentar novamente."));
        }
        transacao.Rollback();
        throw;
    }
    for (const auto& grupo : FGrupos)
        grupo->AcceptChanges();
    // Brings the computed figures into the session's header row, which would otherwise show the
    // values from before the save.
    for (int i = 0; i < figuras.size(); ++i)
        FGrupos[0]->SetStoredValue(0, QString::fromLatin1(kFigurasRTC[i]), figuras[i]);
}

}  // namespace transport

/*
 * Loads a list piece by piece and keeps the user's place while rows arrive. Batches come from the
 * grid's request or from a zero-delay timer chain, and both go through LerProximoLote;
 * CarregarRecorteCompleto loads the whole list at once instead. FCarregandoLista lets one load run
 * at a time, and FGeracaoCarregamento ends timer chains that a newer one has replaced. Current
 * record and selection are carried across by key, so they need a key column.
 */
#include "framework/forms/ui/frm_basica_manutencao.h"

// The list window's loading in batches: the next batch on demand, the rest in the background.

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/janelas.h"
#include "platform/db/errors.h"
#include "platform/ui/dialogo_arquivo.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/exportacao_grade.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/teclas_formulario.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace framework {

// ---- Batch loading ----

void TfrmBasicaManutencao::ConfigurarCarregamentoPorLotes(const QString& CampoChave,
                                                          std::function<bool()> ProximoLote,
                                                          std::function<void()> CarregarRecorte) {
    FCampoChaveLista = CampoChave;
    FProximoLote = std::move(ProximoLote);
    FCarregarRecorte = std::move(CarregarRecorte);
    // Starts as complete, so nothing is loaded until DefinirSituacaoRecorte reports that more rows
    // exist.
    FRecorteCompleto = true;
    FTemMaisRegistros = false;
    // GradeExigeRecorteCompleto later compares the grid's order with this one.
    FOrdemInicialGrade = gridDados->Modelo()->TextoOrdem();
    gridDados->ConfigurarCarregamentoPorLotes([this] { CarregarProximoLote(); },
                                              [this] { return CarregarRecorteCompleto(); });
}

void TfrmBasicaManutencao::DefinirSituacaoRecorte(bool Completo, bool TemMais) {
    FRecorteCompleto = Completo;
    FTemMaisRegistros = TemMais;
}

void TfrmBasicaManutencao::CarregarProximoLote() {
    if (FCarregandoLista || !FTemMaisRegistros || !FProximoLote || !isVisible())
        return;
    LerProximoLote();
}

void TfrmBasicaManutencao::CarregarRestanteEmSegundoPlano() {
    // A new number makes any chain already scheduled stop at its next turn. The zero timer lets
    // the window handle events between batches.
    const quint64 geracao = ++FGeracaoCarregamento;
    QTimer::singleShot(0, this, [this, geracao] { ContinuarCarregamento(geracao); });
}

void TfrmBasicaManutencao::ContinuarCarregamento(quint64 Geracao) {
    if (Geracao != FGeracaoCarregamento || FRecorteCompleto || !FTemMaisRegistros || !FProximoLote)
        return;
    // Another load in progress (the complete list, a scroll batch): try on the next turn.
    if (!FCarregandoLista) {
        FLoteEmSegundoPlano = true;
        bool ok = false;
        try {
            ok = LerProximoLote();
        } catch (...) {
            // LerProximoLote turns standard exceptions into false; this handler lowers the flag
            // for anything else that escapes.
            FLoteEmSegundoPlano = false;
            throw;
        }
        FLoteEmSegundoPlano = false;
        // A failed batch ends the chain, so the error stays on display instead of being repeated.
        if (!ok)
            return;
    }
    // Checked again because a new chain may have started during the load, and the batch may have
    // been the last.
    if (Geracao == FGeracaoCarregamento && FTemMaisRegistros)
        QTimer::singleShot(0, this, [this, Geracao] { ContinuarCarregamento(Geracao); });
}

void TfrmBasicaManutencao::AcrescentarLote(const platform::db::MemoryTable& Lote) {
    QVector<int> campos;
    campos.reserve(Lista.FieldCount());
    // Columns are matched by name once, before the rows. If Lista has ID, NOME and the batch has
    // NOME, ID, campos is 1, 0; a column the batch lacks gives -1 and null values.
    for (int f = 0; f < Lista.FieldCount(); ++f)
        campos << Lote.FieldIndex(Lista.FieldDef(f).name);
    // Appending can move the current record, so its position is restored afterwards.
    const int atual = Lista.RecNo();
    for (int i = 0; i < Lote.RecordCount(); ++i) {
        QVariantList valores;
        valores.reserve(campos.size());
        for (int f : campos)
            valores << (f < 0 ? QVariant() : Lote.ValueAt(i, f));
        Lista.Append(valores);
    }
    if (atual >= 0)
        Lista.MoveTo(atual);
}

// Returns false on a standard exception. If FProximoLote throws, FTemMaisRegistros keeps its
// value, so a later request can try again.
bool TfrmBasicaManutencao::LerProximoLote() {
    bool ok = false;
    FCarregandoLista = true;
    const QVariant chave = FCampoChaveLista.isEmpty() || Lista.RecNo() < 0
                               ? QVariant()
                               : Lista.Value(FCampoChaveLista);
    const int topo = gridDados->PrimeiraLinhaVisivel();
    const QVariantList marcadas = ChavesSelecionadas();
    try {
        FTemMaisRegistros = FProximoLote();
        if (chave.isValid() && !chave.isNull())
            Lista.Locate({FCampoChaveLista}, {chave});
        // The grid is reloaded here, so the selection and then the scroll position are restored
        // after it.
        ReaplicarBusca();
        SelecionarChaves(marcadas);
        gridDados->DefinirPrimeiraLinhaVisivel(topo);
        ExibirEstado(QStringLiteral("%1 registros exibidos").arg(Lista.RecordCount()));
        ok = true;
    } catch (const std::exception& e) {
        ExibirEstado(QString::fromUtf8("Não foi possível carregar o próximo lote. ") +
                     platform::db::ErrorText(e));
    }
    FCarregandoLista = false;
    return ok;
}

// True means there is nothing left for this method to load; false means that another load is
// running or this one failed.
bool TfrmBasicaManutencao::CarregarRecorteCompleto() {
    if (FRecorteCompleto || !FCarregarRecorte)
        return true;
    if (FCarregandoLista)
        return false;
    FCarregandoLista = true;
    const QVariant chave = FCampoChaveLista.isEmpty() || Lista.RecNo() < 0
                               ? QVariant()
                               : Lista.Value(FCampoChaveLista);
    const QVariantList marcadas = ChavesSelecionadas();
    bool ok = false;
    try {
        FCarregarRecorte();
        // Set only after the loader returns, so a failure leaves the list marked as partial.
        FRecorteCompleto = true;
        FTemMaisRegistros = false;
        if (chave.isValid() && !chave.isNull())
            Lista.Locate({FCampoChaveLista}, {chave});
        ReaplicarBusca();
        SelecionarChaves(marcadas);
        ExibirEstado(QStringLiteral("%1 registros exibidos").arg(Lista.RecordCount()));
        ok = true;
    } catch (const std::exception& e) {
        ExibirEstado(QString::fromUtf8("Não foi possível carregar todos os registros. ") +
                     platform::db::ErrorText(e));
    }
    FCarregandoLista = false;
    return ok;
}

// Returns keys instead of positions; without a key column the result is empty and no selection is
// restored.
QVariantList TfrmBasicaManutencao::ChavesSelecionadas() const {
    QVariantList r;
    const int campo = FCampoChaveLista.isEmpty() ? -1 : Lista.FieldIndex(FCampoChaveLista);
    if (campo < 0)
        return r;
    for (int p : gridDados->PosicoesSelecionadas())
        r << Lista.ValueAt(p, campo);
    return r;
}

void TfrmBasicaManutencao::SelecionarChaves(const QVariantList& Chaves) {
    const int campo = FCampoChaveLista.isEmpty() ? -1 : Lista.FieldIndex(FCampoChaveLista);
    if (campo < 0 || Chaves.isEmpty())
        return;
    // The rows are found again by their keys: a reload may have moved them.
    QSet<QString> chaves;
    // Keys are compared as text, so a number 7 and the text \"7\" match. The search stops after as
    // many rows as there are keys, which takes keys to be unique.
    for (const QVariant& c : Chaves)
        chaves.insert(c.toString());
    QVector<int> posicoes;
    for (int p = 0; p < Lista.RecordCount() && posicoes.size() < chaves.size(); ++p)
        if (chaves.contains(Lista.ValueAt(p, campo).toString()))
            posicoes << p;
    gridDados->SelecionarPosicoes(posicoes);
}

// Filtering, grouping or reordering a partial list would cover only the rows loaded so far.
bool TfrmBasicaManutencao::GradeExigeRecorteCompleto() const {
    return gridDados->Modelo()->Filtrado() || gridDados->Modelo()->Agrupado() ||
           gridDados->Modelo()->TextoOrdem() != FOrdemInicialGrade;
}

}  // namespace framework

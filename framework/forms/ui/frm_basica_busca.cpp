/*
 * Builds the search dialog's grid over an in-memory table and keeps the confirm button and the
 * empty-grid text in step with it. Model resets and focus changes both lead to AtualizarConfirma,
 * and a double click takes the same route as the button. Descendants fill Dados and then call
 * DadosAlterados.
 */
#include "framework/forms/ui/frm_basica_busca.h"

#include "platform/ui/grade_dados.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace framework {

TfrmBasicaBusca::TfrmBasicaBusca(QWidget* parent) : TfrmBasicaSeletor(parent) {
    setWindowTitle(QStringLiteral("Busca"));
    lbDescTela->setText(QStringLiteral("Procurar por..."));
    resize(695, 409);
    imgIconeBusca = new QLabel(pnTop);
    imgIconeBusca->setObjectName(QStringLiteral("imgIconeBusca"));
    imgIconeBusca->setGeometry(2, 4, 44, 39);
    imgIconeBusca->setAlignment(Qt::AlignCenter);
    imgIconeBusca->hide();
    Dados.Open();
    gridDados = new platform::ui::TGradeDados(Dados, pnCorpo);
    gridDados->setObjectName(QStringLiteral("gridDados"));
    auto* layout = qobject_cast<QVBoxLayout*>(pnCorpo->layout());
    // An existing vertical layout is reused, since a widget holds only one layout.
    if (!layout) {
        layout = new QVBoxLayout(pnCorpo);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(gridDados);
    // A child of the viewport and in no layout, so it lies over the rows and eventFilter has to
    // size it.
    lbGradeVazia = new QLabel(kTextoGradeVazia, gridDados->Visao()->viewport());
    lbGradeVazia->setObjectName(QStringLiteral("lbGradeVazia"));
    lbGradeVazia->setAlignment(Qt::AlignCenter);
    lbGradeVazia->setAttribute(Qt::WA_TransparentForMouseEvents);
    gridDados->Visao()->viewport()->installEventFilter(this);
    connect(gridDados->Modelo(), &QAbstractItemModel::modelReset, this,
            [this] { AtualizarConfirma(); });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { AtualizarConfirma(); });
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this,
            [this] { btConfirmaClick(); });
    AtualizarConfirma();
}

bool TfrmBasicaBusca::TemRegistroSelecionado() const {
    if (!Dados.Active() || Dados.IsEmpty() || Dados.RecNo() < 0)
        return false;
    const QModelIndex atual = gridDados->Visao()->currentIndex();
    // The view's row is translated to a table position; a negative one means no record stands
    // behind it.
    return atual.isValid() && gridDados->Modelo()->PosicaoTabela(atual.row()) >= 0;
}

void TfrmBasicaBusca::DadosAlterados() {
    gridDados->Recarregar();
    AtualizarConfirma();
}

// A double click arrives here without passing through the button's enabled state, so the selection
// is tested again.
void TfrmBasicaBusca::btConfirmaClick() {
    if (TemRegistroSelecionado())
        TfrmBasicaSeletor::btConfirmaClick();
}

void TfrmBasicaBusca::AtualizarConfirma() {
    btConfirma->setEnabled(TemRegistroSelecionado());
    // Counts the rows the grid shows, so a filter that hides them all also brings up the text.
    lbGradeVazia->setVisible(gridDados->Modelo()->rowCount() == 0);
}

bool TfrmBasicaBusca::eventFilter(QObject* objeto, QEvent* evento) {
    // The empty-grid text covers the whole viewport.
    if (objeto == gridDados->Visao()->viewport() && evento->type() == QEvent::Resize)
        lbGradeVazia->setGeometry(gridDados->Visao()->viewport()->rect());
    return TfrmBasicaSeletor::eventFilter(objeto, evento);
}

}  // namespace framework

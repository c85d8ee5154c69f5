/*
 * Adds a navigation grid to the left of a maintenance window's list and reports when the user
 * moves to another row. The constructor puts both grids in a splitter, Recarregar fills the table
 * behind the left one, and CodigoSelecionado reads the current code from that table. A loading
 * flag links them: while it is set, focus changes in the grid raise no signal.
 */
#include "registrations/registries/ui/painel_navegacao.h"

#include "framework/forms/ui/frm_basica_manutencao.h"

#include <QBoxLayout>
#include <QSplitter>

namespace registrations {

TPainelNavegacao::TPainelNavegacao(framework::TfrmBasicaManutencao& Janela, const QString& Titulo,
                                   const QString& NomeGrade)
    : QObject(&Janela) {
    Grade = new platform::ui::TGradeDados(Tabela, &Janela);
    Grade->setObjectName(NomeGrade);
    Grade->DefinirColunas({{"DESCRICAO", Titulo, 220}});
    if (auto* raiz = qobject_cast<QBoxLayout*>(Janela.layout())) {
        // The position is read while the list's grid is still in the layout, so the splitter lands
        // in its place. Adding the grid to the splitter then reparents it, which takes it out of
        // the layout.
        const int i = raiz->indexOf(Janela.gridDados);
        auto* divisor = new QSplitter(Qt::Horizontal, &Janela);
        divisor->setObjectName(QStringLiteral("divNavegacao"));
        raiz->insertWidget(i, divisor, 1);
        divisor->addWidget(Grade);
        divisor->addWidget(Janela.gridDados);
        // Index 1 is the list's grid, so it takes the spare width when the window grows.
        divisor->setStretchFactor(1, 1);
    }
    connect(Grade, &platform::ui::TGradeDados::registroFocado, this, [this] {
        if (!FCarregando)
            emit selecaoAlterada();
    });
}

QVariant TPainelNavegacao::CodigoSelecionado() const {
    if (!Tabela.Active() || Tabela.IsEmpty() || Tabela.RecNo() < 0)
        return {};
    return Tabela.Value(QStringLiteral("CODIGO"));
}

void TPainelNavegacao::Recarregar(const std::function<void(platform::db::MemoryTable&)>& Carregar) {
    const QVariant anterior = CodigoSelecionado();
    FCarregando = true;
    try {
        Carregar(Tabela);
        // A null code means no row was selected before, so there is nothing to look for.
        if (!anterior.isNull())
            Tabela.Locate({QStringLiteral("CODIGO")}, {anterior});
        // The refresh runs with the flag still set, so focus changes it causes are not taken for
        // the user's.
        Grade->Recarregar();
    } catch (...) {
        // Without this reset a failed load would leave the selection reports muted for good.
        FCarregando = false;
        throw;
    }
    // No signal is emitted for the load itself, so a caller that depends on the selection
    // refreshes its own list afterwards.
    FCarregando = false;
}

bool TPainelNavegacao::Selecionar(const QVariant& Codigo) {
    if (!Tabela.Locate({QStringLiteral("CODIGO")}, {Codigo}))
        return false;
    Grade->Recarregar();
    emit selecaoAlterada();
    return true;
}

}  // namespace registrations

/*
 * Lets the user tick serial numbers of one product and hands the ticked ones back as trimmed
 * strings. Selecionar runs the whole exchange: it loads the rows, shows the window and copies the
 * selection out only when the window ends accepted. The list widget and FDisponiveis are filled
 * together in the same order, so a row index is valid in both.
 */
#include "invoicing/editor/ui/frm_nfsaida_numero_serie.h"

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/write_transaction.h"

namespace invoicing {

using framework::TMensagemControl;

// The negative width pads on the right and the zero fill pads on the left: note 1234 prints as
// 000001234. Widths are minimums, so a longer value is not cut and shifts the columns after it.
QString LinhaNumeroSerie(const TNumeroSerieDisponivel& n) {
    return QStringLiteral("%1  %2  %3")
        .arg(n.NumeroSerie, -50)
        .arg(n.NumeroNota, 9, 10, QLatin1Char('0'))
        .arg(n.Emissao.date().toString(QStringLiteral("dd/MM/yyyy")));
}

TfrmNFSaidaNumeroSerie::TfrmNFSaidaNumeroSerie(QWidget* parent)
    : framework::TfrmBasicaSeletor(parent) {
    setObjectName(QStringLiteral("frmNFSaidaNumeroSerie"));
    setWindowTitle(QStringLiteral("Escolher números de série"));
    lbDescTela->setText(QStringLiteral("Números de Série"));
    SetTudoMaisculo(false);
    clbNumeroSerie = new QListWidget(pnCorpo);
    clbNumeroSerie->setObjectName(QStringLiteral("clbNumeroSerie"));
    // A fixed-pitch font keeps the columns of the lines aligned.
    clbNumeroSerie->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = qobject_cast<QVBoxLayout*>(pnCorpo->layout());
    if (!layout) {
        layout = new QVBoxLayout(pnCorpo);
        layout->setContentsMargins(4, 4, 4, 4);
    }
    layout->addWidget(clbNumeroSerie);
    resize(720, 420);
}

void TfrmNFSaidaNumeroSerie::CarregarDisponiveis(IConsultaNumerosSerie& consulta,
                                                 int CodigoProduto) {
    FDisponiveis = consulta.ListarDisponiveis(CodigoProduto);
    clbNumeroSerie->clear();
    for (const TNumeroSerieDisponivel& n : FDisponiveis) {
        // Giving the list as parent appends the item and makes the list its owner.
        auto* linha = new QListWidgetItem(LinhaNumeroSerie(n), clbNumeroSerie);
        linha->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Qt draws the check box only once a check state is set; the flag alone is not enough.
        linha->setCheckState(Qt::Unchecked);
    }
    if (clbNumeroSerie->count() > 0)
        clbNumeroSerie->setCurrentRow(0);
    // With no rows there is nothing to tick, so confirming is blocked up front.
    btConfirma->setEnabled(!FDisponiveis.empty());
}

void TfrmNFSaidaNumeroSerie::btConfirmaClick() {
    QStringList escolhidos;
    for (int i = 0; i < clbNumeroSerie->count() && i < int(FDisponiveis.size()); ++i)
        if (clbNumeroSerie->item(i)->checkState() == Qt::Checked)
            escolhidos << FDisponiveis[std::size_t(i)].NumeroSerie.trimmed();
    // Returning here skips the base handler and leaves FSelecionados as it was.
    if (escolhidos.isEmpty()) {
        TMensagemControl::ShowAviso(QStringLiteral("Selecionar números de série"),
                                    kSelecioneNumeroSerie);
        return;
    }
    // Stored before the base handler runs, because Selecionar reads it once the window has ended.
    FSelecionados = escolhidos;
    framework::TfrmBasicaSeletor::btConfirmaClick();
}

bool TfrmNFSaidaNumeroSerie::Selecionar(QWidget* Proprietario, int CodigoProduto,
                                        QStringList& Numeros, IConsultaNumerosSerie* consulta,
                                        const std::function<int(TfrmNFSaidaNumeroSerie&)>& exibir) {
    // Cleared first, so each false return leaves the caller with an empty list.
    Numeros.clear();
    TfrmNFSaidaNumeroSerie janela(Proprietario);
    try {
        // Built inside the try, so an error raised while creating the default query is reported
        // like a failed read.
        TConsultaNumerosSerieFireDAC padrao;
        janela.CarregarDisponiveis(consulta ? *consulta : padrao, CodigoProduto);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(
            QStringLiteral("Não foi possível carregar os números de série: ") +
            platform::db::ErrorText(e));
        return false;
    }
    const int r = exibir ? exibir(janela) : janela.exec();
    if (r != QDialog::Accepted)
        return false;
    Numeros = janela.FSelecionados;
    return true;
}

}  // namespace invoicing

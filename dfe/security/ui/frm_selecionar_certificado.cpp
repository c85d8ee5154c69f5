/*
 * Shows the certificates found in a table and hands back the serial number of the chosen one. The
 * constructor builds every row and wires the buttons; Escolher is the only place that stores a
 * choice, so a cancelled window yields an empty serial. InstalarSeletorCertificado plugs the
 * window into the facade, which calls it with the list to choose from.
 */
#include "dfe/security/ui/frm_selecionar_certificado.h"

#include <QBrush>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dfe/security/core/dados_certificado.h"
#include "dfe/security/core/dfe_ssl.h"

namespace dfe {

namespace {

// The order is that of the header labels and of the textos array, so the three change together.
// cTotal is the number of columns and must stay last.
enum Coluna { cTitular, cEmissor, cDocumento, cInicio, cVencimento, cOrigem, cSituacao, cTotal };

QString Data(const QDateTime& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

// Expiry is tested first and both comparisons are strict: at the exact instant of vencimento the
// answer is still "Válido", a second later "Vencido". An invalid date is skipped, so a certificate
// without dates reads "Válido".
QString TfrmSelecionarCertificado::TextoSituacao(const QDateTime& inicio,
                                                 const QDateTime& vencimento,
                                                 const QDateTime& agora) {
    if (vencimento.isValid() && vencimento < agora)
        return QStringLiteral("Vencido");
    if (inicio.isValid() && inicio > agora)
        return QStringLiteral("Ainda não válido");
    return QStringLiteral("Válido");
}

TfrmSelecionarCertificado::TfrmSelecionarCertificado(const TListaCertificados& lista,
                                                     QWidget* parent, const QDateTime& agora)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Selecionar Certificado"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Certificados encontrados:"), this));

    grade_ = new QTableWidget(lista.Count(), cTotal, this);
    grade_->setHorizontalHeaderLabels({QStringLiteral("Titular"), QStringLiteral("Emissor"),
                                       QStringLiteral("CNPJ/CPF"), QStringLiteral("Válido de"),
                                       QStringLiteral("Válido até"), QStringLiteral("Origem"),
                                       QStringLiteral("Situação")});
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->verticalHeader()->hide();
    for (int i = 0; i < lista.Count(); ++i) {
        const TDadosCertificado& d = *lista.Objects(i);
        const QString situacao = TextoSituacao(d.DataInicioValidade, d.DataVenc, agora);
        // Without a company name the full subject is shown; the tooltip gives the full subject in
        // either case. The issuer works the same way.
        const QString titular = d.RazaoSocial.isEmpty() ? d.SubjectName() : d.RazaoSocial;
        const QString emissor = d.Certificadora.isEmpty() ? d.IssuerName() : d.Certificadora;
        const QString textos[cTotal] = {
            titular,          emissor,  d.CNPJ,  Data(d.DataInicioValidade),
            Data(d.DataVenc), d.Origem, situacao};
        for (int c = 0; c < cTotal; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            // Every cell carries the serial because sorting moves rows away from their index in
            // lista, and Escolher may then read any cell of the row.
            item->setData(Qt::UserRole, d.NumeroSerie);
            item->setToolTip(c == cTitular   ? d.SubjectName()
                             : c == cEmissor ? d.IssuerName()
                                             : textos[c]);
            // Relies on the exact text TextoSituacao returns; if that wording changes here or
            // there alone, every row turns red.
            if (situacao != QLatin1String("Válido"))
                item->setForeground(QBrush(Qt::red));
            if (c == cInicio || c == cVencimento) {
                const QDateTime& data = c == cInicio ? d.DataInicioValidade : d.DataVenc;
                item->setData(Qt::EditRole, data.date());
                item->setData(Qt::DisplayRole, Data(data));
            }
            grade_->setItem(i, c, item);
        }
    }
    // Turned on only after the filling: with sorting active, setItem could move a row while its
    // other cells were still to be set.
    grade_->setSortingEnabled(true);
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->resizeColumnsToContents();
    layout->addWidget(grade_, 1);

    auto* botoes = new QDialogButtonBox(this);
    selecionar_ = botoes->addButton(QStringLiteral("Selecionar"), QDialogButtonBox::AcceptRole);
    botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    selecionar_->setEnabled(false);
    layout->addWidget(botoes);

    connect(grade_, &QTableWidget::itemSelectionChanged, this,
            [this] { selecionar_->setEnabled(!grade_->selectedItems().isEmpty()); });
    // Double click and button both go through Escolher instead of accept, so the serial is stored
    // before the window closes.
    connect(grade_, &QTableWidget::itemDoubleClicked, this, [this] { Escolher(); });
    connect(botoes, &QDialogButtonBox::accepted, this, [this] { Escolher(); });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(900, 360);
    grade_->setFocus();
}

// With nothing selected the window stays open. The first item is enough, since the selection is a
// single whole row.
void TfrmSelecionarCertificado::Escolher() {
    const QList<QTableWidgetItem*> itens = grade_->selectedItems();
    if (itens.isEmpty())
        return;
    escolhido_ = itens.first()->data(Qt::UserRole).toString();
    accept();
}

// The pointer is captured as it is, so parent must outlive the installed selector. Giving up
// returns an empty string.
void InstalarSeletorCertificado(TDFeSSL& ssl, QWidget* parent) {
    ssl.SeletorCertificado = [parent](const TListaCertificados& lista) {
        TfrmSelecionarCertificado janela(lista, parent);
        return janela.exec() == QDialog::Accepted ? janela.NumeroSerieEscolhido() : QString();
    };
}

}  // namespace dfe

/*
 * Lists the received documents from an in-memory table and hands back the XML of the current one.
 * The first show fills documentos_, defines the grid's columns and sorts them; typing in the
 * search box then filters that same table without going back to the database. Confirming stores
 * the current record's XML in FXML_String and cancelling resets it, so BuscarDFe can return that
 * member once the dialog has closed.
 */
#include "tools/nfeimport/dialogs/ui/frm_dfe_busca.h"

#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tools::nfeimport {

namespace t = textos_dfe_busca;
using platform::ui::TColunaGrade;

namespace {

// The grid's columns in order: field and caption.
const struct {
    const char* campo;
    // Read with fromUtf8 because of the accents; the field names are plain ASCII and go through
    // fromLatin1.
    const char* titulo;
    int largura;
} kColunas[] = {
    {"NSU", "Nu.NSU", 80},
    {"MANIFESTADO", "Manifestado", 80},
    {"SITUACAO", "SITUACAO", 70},
    {"OPERACAO", "Operação", 70},
    {"MODELO", "Modelo", 50},
    {"SERIE", "Série", 50},
    {"NUMERO", "Número", 80},
    {"EMISSAO", "Emissão", 90},
    {"VALOR", "Valor", 90},
    {"RAZAOSOCIAL", "Razão Social", 250},
    {"CNPJCPF", "CNPJCPF", 120},
    {"IERG", "IERG", 100},
    {"DOCCHAVE", "Chave", 300},
    {"MANIF_DHREGEVENTO", "Evento Data", 130},
    {"MANIF_NPROT", "Protocolo", 120},
    {"MANIF_CSTAT", "Cod.Status", 70},
    {"MANIF_XMOTIVO", "Motivo", 250},
};

}  // namespace

// Only builds the controls: the grid is bound to documentos_ here, but the table is filled on the
// first show.
TfrmDFeBusca::TfrmDFeBusca(platform::db::Connection& conexao, QWidget* parent)
    : TfrmBasicaBranco(parent), conexao_(conexao) {
    setWindowTitle(t::kTitulo);
    lbDescTela->setText(t::kTitulo);
    btConfirma->setText(t::kSelecionar);
    resize(1000, 560);

    auto* layout = new QVBoxLayout(pnCorpo);
    busca_ = new QLineEdit(pnCorpo);
    busca_->setObjectName(QStringLiteral("edBusca"));
    busca_->setPlaceholderText(t::kDicaBusca);
    layout->addWidget(busca_);
    grade_ = new platform::ui::TGradeDados(documentos_, pnCorpo);
    grade_->setObjectName(QStringLiteral("dbgDocumentos"));
    layout->addWidget(grade_, 1);
    connect(busca_, &QLineEdit::textChanged, this, [this](const QString& texto) { Buscar(texto); });
}

// The outcome of exec needs no check, because cancelling leaves an empty result; callers look at
// Localizado.
TXML_Result TfrmDFeBusca::BuscarDFe(platform::db::Connection& conexao, QWidget* parent) {
    TfrmDFeBusca f(conexao, parent);
    f.exec();
    return f.Resultado();
}

void TfrmDFeBusca::showEvent(QShowEvent* evento) {
    // Loads once. Showing the same dialog again keeps the list, the filter and the current row.
    if (!aberto_) {
        aberto_ = true;
        AbrirDocumentosRecebidos(conexao_, documentos_);
        QVector<TColunaGrade> colunas;
        for (const auto& c : kColunas)
            colunas.append(
                TColunaGrade{QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura});
        grade_->DefinirColunas(colunas);
        for (int i = 0; i < colunas.size(); ++i)
            if (QLineEdit* caixa = grade_->CaixaFiltro(i))
                caixa->setToolTip(t::kDicaFiltro);
        grade_->Recarregar();
        // Column 0 is the NSU, so the highest number comes first. The current row is set after the
        // sort, since row 0 would otherwise be some other document.
        grade_->Ordenar(0, Qt::DescendingOrder);
        // The newest document, on top, is the current one.
        if (grade_->Modelo()->rowCount() > 0)
            grade_->Visao()->setCurrentIndex(grade_->Modelo()->index(0, 0));
    }
    TfrmBasicaBranco::showEvent(evento);
}

// The find panel: rows any of whose shown texts contains the text ("*" and "?" as wildcards,
// case ignored).
void TfrmDFeBusca::Buscar(const QString& texto) {
    // Blanks around the text do not count, and a text of blanks alone switches the filter off.
    const QString padrao = texto.trimmed();
    if (padrao.isEmpty()) {
        documentos_.SetFiltered(false);
    } else {
        // Field positions are looked up once per search instead of once per row; a column the
        // table lacks is left out.
        QVector<int> campos;
        for (const auto& c : kColunas) {
            const int i = documentos_.FieldIndex(QString::fromLatin1(c.campo));
            if (i >= 0)
                campos.append(i);
        }
        // The leading star lets the match begin anywhere: "0000000051*" becomes "*0000000051*" and
        // finds those digits in the middle of a document key.
        const QString curinga = QLatin1Char('*') + padrao;
        // The table keeps this function and runs it after Buscar has returned, so the positions
        // and the pattern are captured by copy. It compares the formatted text and not the stored
        // value: a series 1 displayed as 001 is matched as 001.
        documentos_.SetFilter([this, campos, curinga](const platform::db::MemoryRow& r) {
            for (int i : campos)
                if (platform::ui::CorrespondeCuringa(
                        platform::ui::TextoExibicao(r.Value(i),
                                                    documentos_.FieldDef(i).displayFormat),
                        curinga))
                    return true;
            return false;
        });
        documentos_.SetFiltered(true);
    }
    // Needed in both branches, as the grid has to show the rows left after the filter changed.
    grade_->Recarregar();
}

void TfrmDFeBusca::btConfirmaClick() {
    // The result is filled before the base's confirm closes the dialog. Localizado is false when
    // the table is closed or empty.
    FXML_String.Localizado = documentos_.Active() && !documentos_.IsEmpty();
    FXML_String.XML_String = XMLDocumentoRecebido(documentos_);
    TfrmBasicaBranco::btConfirmaClick();
}

void TfrmDFeBusca::btCancelaClick() {
    // Also drops an XML left by an earlier confirm of the same dialog.
    FXML_String = TXML_Result{};
    TfrmBasicaBranco::btCancelaClick();
}

}  // namespace tools::nfeimport

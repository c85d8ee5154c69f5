/*
 * Builds the window of the import wizard and ties it to the data module, the item working set and
 * the note reader that it shares with the rest of the tool. The constructor installs replaceable
 * hooks for choosing a file, fetching a document and opening the item dialog, then creates the
 * widgets, restores the saved entry date option and clears the pages. Buttons pass control to the
 * window's methods. The item grid drives the cursor of the working set, and the item dialog edits
 * the row under that cursor. The reader can call back to clear the wizard for as long as the
 * window exists.
 */
#include "tools/nfeimport/wizard/ui/frm_principal.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/base/ini_file.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data_hora.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"
#include "tools/nfeimport/datamodule/store/leitura_nfe_importacao.h"
#include "tools/nfeimport/dialogs/ui/frm_dfe_busca.h"
#include "tools/nfeimport/note/core/gravacao_nota_importada.h"
#include "tools/nfeimport/wizard/ui/frm_item_cadastro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tools::nfeimport {

using framework::TMensagemControl;
using platform::base::Currency;
using platform::db::MemoryTable;
namespace t = textos_assistente;
using P = TPaginaAssistente;

namespace {

// Section and key are read in the constructor and written when the box is clicked; both places
// must use the same pair or the choice is lost at the next start.
const QString kSecao = QStringLiteral("IMPORTAR_NFE");
const QString kChaveDataAtual = QStringLiteral("UtilizarDataAtualParaDataEntrada");

// The read-only values of page 1 (header and totals) and page 2 (supplier): name, caption.
const char* const kCamposNota[][2] = {{"Numero", "Número"},
                                      {"Serie", "Série"},
                                      {"Emissao", "Emissão"},
                                      {"Chave", "Chave de acesso"},
                                      {"Protocolo", "Protocolo"},
                                      {"BaseIcms", "Base ICMS"},
                                      {"Icms", "ICMS"},
                                      {"BaseSt", "Base ST"},
                                      {"ValorSt", "ST"},
                                      {"Produtos", "Mercadorias"},
                                      {"TotalNota", "Total"},
                                      {"Frete", "Frete"},
                                      {"Seguro", "Seguro"},
                                      {"Outros", "Despesas"},
                                      {"Ipi", "IPI"},
                                      {"Desconto", "Desconto"}};
// The first column is the key under which the field is stored in Campos, the second its caption in
// UTF-8. Both tables fill the same map, so a key must not occur twice: this is why the street
// number is NumeroEndereco, beside the note's Numero.
const char* const kCamposFornecedor[][2] = {{"RazaoSocial", "Razão social"},
                                            {"NomeFantasia", "Nome fantasia"},
                                            {"CnpjCpf", "CNPJ"},
                                            {"IeRg", "Inscrição estadual"},
                                            {"Telefone", "Telefone"},
                                            {"Endereco", "Logradouro"},
                                            {"NumeroEndereco", "Número"},
                                            {"Complemento", "Complemento"},
                                            {"CodigoCidade", "Cód. município"},
                                            {"Cidade", "Município"},
                                            {"Uf", "UF"},
                                            {"Bairro", "Bairro"},
                                            {"Cep", "CEP"}};

}  // namespace

// The data module, the working set and the reader are passed by reference and stay with the
// caller. The reader has to outlive the window, because the destructor still writes to it.
TfrmPrincipal::TfrmPrincipal(TdtmConexao& dtm, TItensNotaImportacao& itens,
                             TLeituraNFeImportacao& leitura, const QString& pastaPrograma,
                             QWidget* parent)
    : TfrmBasico(parent),
      dtm_(dtm),
      itens_(itens),
      leitura_(leitura),
      pastaPrograma_(pastaPrograma) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(t::kTituloJanela);
    // Only the width is held: a minimum height set by hand would stop the layout from holding
    // its own, and the heading and step texts would be squeezed to a few pixels.
    setMinimumWidth(960);
    resize(1040, 580);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // Gives an empty string when the user cancels the file dialog.
    EscolherArquivo = [this] {
        return QFileDialog::getOpenFileName(this, kTituloArquivoNFe, QString(),
                                            QStringLiteral("Arquivos XML (*.xml)"));
    };
    // A document that was not located comes back as an empty string, the same answer as a
    // cancelled file choice, so a caller can treat both sources alike.
    EscolherDocumento = [this] {
        const TXML_Result r = TfrmDFeBusca::BuscarDFe(dtm_.sqlConexaoBD(), this);
        return r.Localizado ? r.XML_String : QString();
    };
    // Opens a new modal dialog on each call and reads the entry date and supplier at that moment,
    // so later changes on the first page are taken into account. It uses edDataEntrada, which
    // exists only once Montar has run.
    AbrirItens = [this] {
        TfrmItemCadastro f(dtm_, itens_, this);
        f.DtEntrada = edDataEntrada->dateTime();
        f.IdFornecedor = dtm_.FIdFornecedorImportacao;
        f.exec();
    };
    // The callback holds a pointer to this window, so the destructor has to take it back.
    leitura_.LimparAssistente = [this] { Limpar(); };
    // Must come before the lines below, which use the check box and the file field it creates.
    Montar();
    const platform::base::TIniFile ini(QDir(pastaPrograma_).filePath(QStringLiteral("config.ini")));
    // A missing file or key leaves the option off. setChecked does not emit clicked, so loading
    // never writes the file back, and the reader has to be told the value separately on the next
    // line.
    ckDataAtual->setChecked(ini.ReadBool(kSecao, kChaveDataAtual, false));
    leitura_.UtilizarDataAtualParaDataEntrada = ckDataAtual->isChecked();
    // Stores the choice at once and passes it to the reader, so it holds for the next note read
    // without restarting. The file is opened anew here because the one used for loading is local
    // to the constructor.
    connect(ckDataAtual, &QCheckBox::clicked, this, [this](bool marcado) {
        platform::base::TIniFile arquivo(
            QDir(pastaPrograma_).filePath(QStringLiteral("config.ini")));
        arquivo.WriteBool(kSecao, kChaveDataAtual, marcado);
        leitura_.UtilizarDataAtualParaDataEntrada = marcado;
    });
    edArquivo->clear();
    Limpar();
}

TfrmPrincipal::~TfrmPrincipal() {
    // Without this a reader that lives longer would call Limpar on a destroyed window.
    leitura_.LimparAssistente = nullptr;
}

// Creates the pages in the order in which the user walks through them. The order of the addWidget
// calls fixes the index of each page in pcPaginas, so moving a block changes the sequence of
// steps.
void TfrmPrincipal::Montar() {
    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(t::kCabecalho, this);
    titulo->setObjectName(QStringLiteral("lbCabecalho"));
    // Fixed height: spare vertical room goes to the page area, which is added with stretch 1.
    titulo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    titulo->setFont(f);
    layout->addWidget(titulo);
    lbPasso = new QLabel(this);
    layout->addWidget(lbPasso);
    pcPaginas = new QStackedWidget(this);
    layout->addWidget(pcPaginas, 1);
    // Makes a read-only field, names it "ed" plus its key and enters it in Campos: "Chave" gives
    // an object called edChave. Code that fills the pages can then look fields up by key instead
    // of needing a member for each.
    const auto somenteLeitura = [this](QWidget* pai, const QString& nome) {
        auto* e = new QLineEdit(pai);
        e->setReadOnly(true);
        e->setObjectName(QStringLiteral("ed") + nome);
        Campos.insert(nome, e);
        return e;
    };

    // 1 "Arquivo XML".
    auto* arquivo = new QWidget;
    auto* la = new QVBoxLayout(arquivo);
    auto* linha = new QHBoxLayout;
    edArquivo = new QLineEdit(arquivo);
    edArquivo->setReadOnly(true);
    btPesquisar = new QPushButton(QStringLiteral("Pesquisar..."), arquivo);
    btProcurar = new QPushButton(QStringLiteral("Procurar..."), arquivo);
    linha->addWidget(edArquivo, 1);
    btSituacao = new QPushButton(QString::fromUtf8("Situação..."), arquivo);
    linha->addWidget(btPesquisar);
    linha->addWidget(btProcurar);
    linha->addWidget(btSituacao);
    la->addLayout(linha);
    // Created here but added to the page further down, below the entry fields. Filling the
    // background lets a palette colour show behind the text.
    lbSituacao = new QLabel(arquivo);
    lbSituacao->setAutoFillBackground(true);
    lbSituacao->setAlignment(Qt::AlignCenter);
    auto* grade = new QGridLayout;
    int i = 0;
    for (const auto& c : kCamposNota) {
        // Four label and field pairs to a row, so eight grid columns. BaseIcms has index 5: row 5
        // / 4 = 1, label in column (5 % 4) * 2 = 2 and field in column 3.
        grade->addWidget(new QLabel(QString::fromUtf8(c[1]), arquivo), i / 4, (i % 4) * 2);
        grade->addWidget(somenteLeitura(arquivo, QString::fromLatin1(c[0])), i / 4,
                         (i % 4) * 2 + 1);
        ++i;
    }
    la->addLayout(grade);
    auto* entrada = new QFormLayout;
    edDataEntrada = new platform::ui::TEditorDataHora(arquivo);
    edDataEntrada->setObjectName(QStringLiteral("edDataEntrada"));
    edDataEntrada->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    // Qt shows this text in place of the date when the value equals the minimum, which makes the
    // minimum the "no date" value of this editor. It is a space because an empty text would switch
    // the feature off.
    edDataEntrada->setSpecialValueText(QStringLiteral(" "));
    // The minimum doubles as the empty mark, so code that reads the field has to compare with it
    // before using the date.
    edDataEntrada->setMinimumDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    cbNatureza = new QComboBox(arquivo);
    cbNatureza->setObjectName(QStringLiteral("cbNatureza"));
    // Editable, so a text that is not in the list can be typed as well.
    cbNatureza->setEditable(true);
    ckDataAtual =
        new QCheckBox(QStringLiteral("Utilizar data atual para data de entrada"), arquivo);
    // The entry date's buttons: clear, now and today.
    auto* linhaEntrada = new QHBoxLayout;
    linhaEntrada->addWidget(edDataEntrada, 1);
    btLimparEntrada = new QPushButton(QStringLiteral("Limpar"), arquivo);
    btAgoraEntrada = new QPushButton(QStringLiteral("Agora"), arquivo);
    btHojeEntrada = new QPushButton(QStringLiteral("Hoje"), arquivo);
    for (auto* b : {btLimparEntrada, btAgoraEntrada, btHojeEntrada}) {
        // Keeps Enter in a field from pressing one of these buttons by way of the dialog's default
        // button.
        b->setAutoDefault(false);
        linhaEntrada->addWidget(b);
    }
    // Setting the minimum is what blanks the field.
    connect(btLimparEntrada, &QPushButton::clicked, this,
            [this] { edDataEntrada->setDateTime(edDataEntrada->minimumDateTime()); });
    connect(btAgoraEntrada, &QPushButton::clicked, this,
            [this] { edDataEntrada->setDateTime(QDateTime::currentDateTime()); });
    // Today at 00:00, unlike the button before it, which also takes the current time.
    connect(btHojeEntrada, &QPushButton::clicked, this,
            [this] { edDataEntrada->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0))); });
    entrada->addRow(QStringLiteral("Data de entrada"), linhaEntrada);
    entrada->addRow(QStringLiteral("Natureza da operação"), cbNatureza);
    entrada->addRow(ckDataAtual);
    la->addLayout(entrada);
    la->addWidget(lbSituacao);
    la->addStretch(1);
    // The page was created without a parent; the stacked widget takes ownership of it here, as it
    // does with the pages that follow.
    pcPaginas->addWidget(arquivo);

    // 2 "Fornecedor".
    auto* fornecedor = new QWidget;
    auto* lf = new QVBoxLayout(fornecedor);
    auto* codigo = new QGroupBox(
        QStringLiteral("Código do fornecedor (quando zero o fornecedor não possui cadastro)"),
        fornecedor);
    auto* lc = new QHBoxLayout(codigo);
    // Goes into the same Campos map as the fields of the tables, though it is created on its own
    // inside the group box.
    lc->addWidget(somenteLeitura(codigo, QStringLiteral("CodigoFornecedor")));
    lf->addWidget(codigo);
    auto* gf = new QGridLayout;
    // The counter is used again for the second grid and must start from zero, or the fields would
    // begin some rows down.
    i = 0;
    for (const auto& c : kCamposFornecedor) {
        // Two pairs to a row here. Endereco has index 5: row 5 / 2 = 2, label in column (5 % 2) *
        // 2 = 2 and field in column 3.
        gf->addWidget(new QLabel(QString::fromUtf8(c[1]), fornecedor), i / 2, (i % 2) * 2);
        gf->addWidget(somenteLeitura(fornecedor, QString::fromLatin1(c[0])), i / 2,
                      (i % 2) * 2 + 1);
        ++i;
    }
    lf->addLayout(gf);
    lbPainelFornecedor = new QLabel(fornecedor);
    lbPainelFornecedor->setAutoFillBackground(true);
    lf->addWidget(lbPainelFornecedor);
    lf->addStretch(1);
    pcPaginas->addWidget(fornecedor);

    // 3 "Produtos".
    auto* produtos = new QWidget;
    auto* lp = new QVBoxLayout(produtos);
    // The ten columns must stay in step with the ten captions below and with the code that fills
    // the rows.
    gdItens = new QTableWidget(0, 10, produtos);
    gdItens->setHorizontalHeaderLabels(
        {QStringLiteral("Item"), QString::fromUtf8("Código"), QString::fromUtf8("Descrição"),
         QStringLiteral("Valor Total"), QStringLiteral("Quant."), QStringLiteral("Unid."),
         QStringLiteral("Qt. Emb."), QStringLiteral("Qt. Unit."), QStringLiteral("Vlr.Unit."),
         QStringLiteral("Vl.+Imp.")});
    // Items are changed in the item dialog only; the grid selects whole rows and shows the values.
    gdItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gdItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    lp->addWidget(gdItens, 1);
    auto* rodapeItens = new QHBoxLayout;
    lbItens = new QLabel(produtos);
    btAlterarItens = new QPushButton(QStringLiteral("Alterar itens"), produtos);
    rodapeItens->addWidget(lbItens, 1);
    rodapeItens->addWidget(btAlterarItens);
    lp->addLayout(rodapeItens);
    pcPaginas->addWidget(produtos);

    // 4 "Duplicatas".
    auto* duplicatas = new QWidget;
    auto* ld = new QVBoxLayout(duplicatas);
    // Cells stay editable here, unlike in the item grid, but only an edit of the due date in
    // column 1 is acted upon by the handler at the end.
    gdDuplicatas = new QTableWidget(0, 3, duplicatas);
    gdDuplicatas->setHorizontalHeaderLabels(
        {QString::fromUtf8("Número"), QStringLiteral("Vencimento"), QStringLiteral("Valor R$")});
    ld->addWidget(gdDuplicatas, 1);
    lbTotalDuplicatas = new QLabel(duplicatas);
    lbTotalDuplicatas->setAlignment(Qt::AlignRight);
    ld->addWidget(lbTotalDuplicatas);
    pcPaginas->addWidget(duplicatas);

    // 5 "Conferência".
    lbConferencia = new QLabel(
        QString::fromUtf8("Todos os dados informados até o momente serão lançados no banco \n"
                          "de dados de notas fiscais.\n\n"
                          "A nota eletrônica lançada constará em aberto na tela de digitação \n"
                          "de \nnotas fiscais, podendo ser fechada ou se necessário alterada."));
    // Works on a copy of the label's palette, so only the text colour changes and the other
    // colours are kept.
    QPalette verde = lbConferencia->palette();
    verde.setColor(QPalette::WindowText, Qt::darkGreen);
    lbConferencia->setPalette(verde);
    // The last page is the label itself, with no container around it.
    pcPaginas->addWidget(lbConferencia);

    auto* botoes = new QHBoxLayout;
    btVoltar = new QPushButton(QStringLiteral("Voltar"), this);
    btAvancar = new QPushButton(QString::fromUtf8("Avançar"), this);
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    botoes->addStretch(1);
    for (auto* b : {btVoltar, btAvancar, btCancelar}) {
        // Enter while filling in a page must not move the wizard on or cancel it.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    DefinirBotaoCancelar(btCancelar);

    connect(btProcurar, &QPushButton::clicked, this, [this] { Procurar(); });
    connect(btPesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(btSituacao, &QPushButton::clicked, this, [this] { ConsultarSituacao(); });
    // Opens the dialog on whichever item is current, then redraws the grid, since the dialog may
    // have changed several items.
    connect(btAlterarItens, &QPushButton::clicked, this, [this] {
        AbrirItens();
        ExibirItens();
    });
    // The grid row is used as a position in tmpMercadoria, so the grid has to list the items in
    // the order of the table. If the cursor cannot be moved there, no dialog opens, rather than
    // one on a different item.
    connect(gdItens, &QTableWidget::cellDoubleClicked, this, [this](int linha) {
        if (!itens_.tmpMercadoria.MoveTo(linha))
            return;
        AbrirItens();
        ExibirItens();
    });
    // Selecting a row moves the cursor of the working set along with it, which is how the button
    // for changing items knows where to start. Qt reports row -1 when the grid has no current
    // cell.
    connect(gdItens, &QTableWidget::currentCellChanged, this,
            [this](int linha) { itens_.tmpMercadoria.MoveTo(linha); });
    connect(btVoltar, &QPushButton::clicked, this, [this] { Voltar(); });
    connect(btAvancar, &QPushButton::clicked, this, [this] { Avancar(); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { FecharCom(QDialog::Rejected); });
    // Qt emits cellChanged for every change of a cell, including those made by code that fills the
    // table, so this also runs while the grid is being drawn.
    connect(gdDuplicatas, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        // Only the due date is handled. The cell object is checked because an empty cell of a
        // QTableWidget may have none.
        if (coluna != 1 || !gdDuplicatas->item(linha, 1))
            return;
        // Text that does not fit the pattern, or a day that does not exist such as 31/02/2026,
        // gives an invalid QDate, which is passed on as it is.
        const QDate d = QDate::fromString(gdDuplicatas->item(linha, 1)->text().trimmed(),
                                          QStringLiteral("dd/MM/yyyy"));
        // When the change is refused the grid is drawn again, which replaces the typed text with
        // the stored due date.
        if (!AlterarVencimento(linha, d))
            ExibirDuplicatas();
    });
}

}  // namespace tools::nfeimport

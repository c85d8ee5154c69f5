/*
 * Lets the user edit one shortcut row through a set of controls and stores or deletes it through
 * TBDAtalhos. The constructor builds the controls, fills them from FAtalho and only then connects
 * their signals, so filling does not count as an edit. From then on a handler writes its value
 * into FAtalho and calls Editar, which refreshes the button states and the sample button. FAtalho
 * is thus what gets validated and stored; the controls are not read again at that point, apart
 * from the enabled state of the confirm button.
 */
#include "tools/utilities/shortcuts/ui/frm_configurar_botao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/format_settings.h"
#include "platform/ui/combo_colunas.h"
#include "tools/utilities/shortcuts/core/cor_texto.h"
#include "tools/utilities/shortcuts/ui/botao_atalho.h"
#include "tools/utilities/shortcuts/ui/cabecalho_atalhos.h"
#include "tools/utilities/shortcuts/ui/fra_barra_atalhos.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace tools::shortcuts {

using framework::TMensagemControl;

namespace {

// A colour list that keeps any stored text, even one not among the names.
QComboBox* ListaCores(QWidget* pai, const QString& vazio = {}) {
    // A null vazio, the default, means no blank entry; a caption adds a first entry whose data is
    // the empty string.
    auto* lista = new QComboBox(pai);
    if (!vazio.isNull()) {
        lista->addItem(vazio, QString());
    }
    for (const QString& nome : NomesCores()) {
        lista->addItem(nome, nome);
    }
    lista->setMaxVisibleItems(20);
    return lista;
}

void MostrarCor(QComboBox* lista, const QString& texto) {
    // The match is on the item data and is case-sensitive. A stored text that is not listed gets
    // its own entry at the end, so showing a row never changes its colour.
    int i = lista->findData(texto);
    if (i < 0) {
        lista->addItem(texto, texto);
        i = lista->count() - 1;
    }
    lista->setCurrentIndex(i);
}

QString CorEscolhida(const QComboBox* lista) {
    // Reads the data, not the visible text, so picking the blank entry yields an empty string
    // instead of its caption.
    return lista->currentData().toString();
}

QString TextoErro(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e)) {
        return erro->Mensagem();
    }
    return QString::fromUtf8(e.what());
}

}  // namespace

// FEditando starts true for a row with IdFavorito 0, so a new shortcut counts as unsaved from the
// start, while a stored one waits for a first change.
TfrmConfigurarBotao::TfrmConfigurarBotao(TBDAtalhos& bd, const TAtalho& atalho, QWidget* parent)
    : TfrmBasicaBranco(parent), FBD(bd), FAtalho(atalho), FEditando(atalho.IdFavorito == 0) {
    setObjectName(QStringLiteral("frmConfigurarBotao"));
    setWindowTitle(QStringLiteral("Configuração de botão"));
    PintarCabecalho(pnTop, lbDescTela);
    btConfirma->setText(QStringLiteral("Confirmar"));
    btCancela->setText(QStringLiteral("Cancelar"));

    auto* corpo = new QVBoxLayout(pnCorpo);
    auto* gbMercadoria = new QGroupBox(QStringLiteral("Mercadoria"), pnCorpo);
    auto* mercadoria = new QVBoxLayout(gbMercadoria);
    cbxProduto = new platform::ui::TComboColunas(gbMercadoria);
    cbxProduto->setObjectName(QStringLiteral("ID_PRODUTO"));
    cbxProduto->DefinirColunas({QStringLiteral("Código"), QStringLiteral("Descrição")});
    cbxProduto->Tabela()->horizontalHeader()->hide();
    cbxProduto->setMaxVisibleItems(20);
    cbxProduto->setModelColumn(1);
    for (const TProdutoAtalho& p : FBD.Produtos()) {
        // The list and FCodigos grow in the same loop, so index i means the same product in both.
        // Sorting or filtering one alone would store the wrong product.
        cbxProduto->AdicionarLinha({QString::number(p.Codigo), p.Descricao}, p.Codigo);
        FCodigos.append(p.Codigo);
    }
    mercadoria->addWidget(cbxProduto);
    corpo->addWidget(gbMercadoria);

    auto* gbApresentacao = new QGroupBox(QStringLiteral("Apresentação"), pnCorpo);
    auto* apresentacao = new QFormLayout(gbApresentacao);
    cbxFonteNome = new QFontComboBox(gbApresentacao);
    cbxFonteNome->setObjectName(QStringLiteral("FONTE_NOME"));
    apresentacao->addRow(QStringLiteral("Tipo da fonte"), cbxFonteNome);
    cbxFonteCor = ListaCores(gbApresentacao);
    cbxFonteCor->setObjectName(QStringLiteral("FONTE_COR"));
    apresentacao->addRow(QStringLiteral("Cor"), cbxFonteCor);
    spnFonteTamanho = new QSpinBox(gbApresentacao);
    spnFonteTamanho->setObjectName(QStringLiteral("FONTE_TAMANHO"));
    spnFonteTamanho->setRange(6, 48);
    apresentacao->addRow(QStringLiteral("Tamanho"), spnFonteTamanho);
    edtDescricaoBotao = new QLineEdit(gbApresentacao);
    edtDescricaoBotao->setObjectName(QStringLiteral("DESCRICAO_BOTAO"));
    // Placeholders count as typed: %CODIGO% uses 8 of the 100 characters.
    edtDescricaoBotao->setMaxLength(100);
    apresentacao->addRow(QStringLiteral("Descrição personalizada"), edtDescricaoBotao);
    lblDica = new QLabel(QStringLiteral("Use %CODIGO% para o código e %DESCRICAO% para a "
                                        "descrição da mercadoria."),
                         gbApresentacao);
    lblDica->setStyleSheet(QStringLiteral("color: green;"));
    apresentacao->addRow(QString(), lblDica);
    corpo->addWidget(gbApresentacao);

    auto* gbCorpo = new QGroupBox(QStringLiteral("Corpo do botão"), pnCorpo);
    auto* corpoBotao = new QFormLayout(gbCorpo);
    cbxBotaoCor = ListaCores(gbCorpo, QStringLiteral("Cor não selecionada"));
    cbxBotaoCor->setObjectName(QStringLiteral("BOTAO_COR"));
    corpoBotao->addRow(QStringLiteral("Cor do botão"), cbxBotaoCor);
    auto* linhaImagem = new QHBoxLayout;
    imgImagem = new QLabel(gbCorpo);
    imgImagem->setObjectName(QStringLiteral("IMG"));
    imgImagem->setFixedSize(120, 50);
    imgImagem->setFrameShape(QFrame::StyledPanel);
    btnImagemBuscar = new QPushButton(QStringLiteral("..."), gbCorpo);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a field could
    // then press this one.
    btnImagemBuscar->setAutoDefault(false);
    btnImagemLimpar = new QPushButton(QStringLiteral("X"), gbCorpo);
    btnImagemLimpar->setAutoDefault(false);
    linhaImagem->addWidget(imgImagem);
    linhaImagem->addWidget(btnImagemBuscar);
    linhaImagem->addWidget(btnImagemLimpar);
    linhaImagem->addStretch();
    corpoBotao->addRow(QStringLiteral("Imagem"), linhaImagem);
    corpo->addWidget(gbCorpo);

    auto* gbExemplo = new QGroupBox(QStringLiteral("Exemplo"), pnCorpo);
    auto* exemplo = new QHBoxLayout(gbExemplo);
    btnExemplo = new TBotaoAtalhoProduto(gbExemplo);
    btnExemplo->setObjectName(QStringLiteral("btnExemplo"));
    btnExemplo->setText(QStringLiteral("Botão exemplo"));
    btnExemplo->setFixedSize(128, 55);
    btnExemplo->setFocusPolicy(Qt::NoFocus);
    exemplo->addWidget(btnExemplo);
    exemplo->addStretch();
    corpo->addWidget(gbExemplo);

    btnAtalhoRemover = new QPushButton(QStringLiteral("Remover"), pnBotton);
    btnAtalhoRemover->setObjectName(QStringLiteral("btnAtalhoRemover"));
    btnAtalhoRemover->setAutoDefault(false);
    // The cast is unchecked: the base form has to give pnBotton a QHBoxLayout. Position 0 puts the
    // button before those already there.
    static_cast<QHBoxLayout*>(pnBotton->layout())->insertWidget(0, btnAtalhoRemover);

    // The row into the controls.
    FCarregando = true;
    // A product that is not in the list gives -1 and leaves nothing selected. FAtalho keeps its
    // IdProduto, since the handler that would overwrite it is connected further down.
    cbxProduto->setCurrentIndex(FAtalho.IdProduto ? IndiceProduto(*FAtalho.IdProduto) : -1);
    cbxFonteNome->setCurrentFont(QFont(FAtalho.FonteNome));
    // Comes after setCurrentFont so that the stored name is what stays visible, even if that font
    // is not installed here.
    cbxFonteNome->setEditText(FAtalho.FonteNome);
    MostrarCor(cbxFonteCor, FAtalho.FonteCor);
    spnFonteTamanho->setValue(FAtalho.FonteTamanho);
    edtDescricaoBotao->setText(FAtalho.DescricaoBotao);
    MostrarCor(cbxBotaoCor, FAtalho.BotaoCor);
    MostrarImagem();
    FCarregando = false;

    // Every change of a control is a change of the row.
    connect(cbxProduto, &QComboBox::currentIndexChanged, this, [this](int i) {
        // With FCodigos {10, 25, 31}, index 1 gives 25. Index -1, no selection, gives an empty
        // optional, which btConfirmaClick refuses.
        FAtalho.IdProduto =
            i >= 0 && i < FCodigos.size() ? std::optional<int>(FCodigos[i]) : std::nullopt;
        Editar();
    });
    connect(cbxFonteNome, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
        FAtalho.FonteNome = f.family();
        Editar();
    });
    connect(cbxFonteCor, &QComboBox::currentIndexChanged, this, [this] {
        FAtalho.FonteCor = CorEscolhida(cbxFonteCor);
        Editar();
    });
    connect(spnFonteTamanho, &QSpinBox::valueChanged, this, [this](int v) {
        FAtalho.FonteTamanho = v;
        Editar();
    });
    // textEdited fires for the user's typing only; a setText from code would not reach FAtalho.
    connect(edtDescricaoBotao, &QLineEdit::textEdited, this, [this](const QString& t) {
        FAtalho.DescricaoBotao = t;
        Editar();
    });
    connect(cbxBotaoCor, &QComboBox::currentIndexChanged, this, [this] {
        FAtalho.BotaoCor = CorEscolhida(cbxBotaoCor);
        Editar();
    });
    connect(btnImagemBuscar, &QPushButton::clicked, this,
            &TfrmConfigurarBotao::btnImagemBuscarClick);
    connect(btnImagemLimpar, &QPushButton::clicked, this,
            &TfrmConfigurarBotao::btnImagemLimparClick);
    connect(btnAtalhoRemover, &QPushButton::clicked, this,
            &TfrmConfigurarBotao::btnAtalhoRemoverClick);
    // Returns an empty string when the dialog is cancelled, which btnImagemBuscarClick takes as no
    // choice.
    EscolherImagem = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            QStringLiteral("Imagens (*.bmp *.png *.jpg *.jpeg "
                                                           "*.gif *.ico)"));
    };
    // Called directly and not through Editar, which would mark an untouched stored row as changed.
    dtsAtalhoStateChange();
    AtualizarExemplo();
}

int TfrmConfigurarBotao::IndiceProduto(int codigo) const {
    // The first match wins if a code is repeated, and the -1 for a missing code is also the index
    // QComboBox uses for no selection.
    return static_cast<int>(FCodigos.indexOf(codigo));
}

// Common last step of the change handlers. They must update FAtalho before calling it, because the
// sample is drawn from that row, and FEditando must be set before the button states are worked
// out.
void TfrmConfigurarBotao::Editar() {
    if (FCarregando) {
        return;
    }
    FEditando = true;
    dtsAtalhoStateChange();
    AtualizarExemplo();
}

// Derives both button states from the row. A new row (IdFavorito 0) can be confirmed but not
// removed; an untouched row 7 can be removed but not confirmed; after an edit row 7 allows both.
void TfrmConfigurarBotao::dtsAtalhoStateChange() {
    btConfirma->setEnabled(FEditando);
    btnAtalhoRemover->setEnabled(FAtalho.IdFavorito > 0);
}

// Bytes that are empty or cannot be decoded clear the label but stay in FAtalho.Img. Otherwise the
// picture is fitted to the 120 x 50 label with its proportions kept: 200 x 200 becomes 50 x 50,
// and 240 x 50 becomes 120 x 25.
void TfrmConfigurarBotao::MostrarImagem() {
    QPixmap imagem;
    if (!FAtalho.Img.isEmpty() && imagem.loadFromData(FAtalho.Img)) {
        imgImagem->setPixmap(
            imagem.scaled(imgImagem->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        imgImagem->clear();
    }
}

void TfrmConfigurarBotao::AtualizarExemplo() {
    // Without a selected product there is no description to show, so the sample keeps its last
    // look.
    if (cbxProduto->currentIndex() < 0) {
        return;
    }
    const QString descricao = cbxProduto->Texto(cbxProduto->currentIndex(), 1);
    // The defaults are for the sample only. FAtalho keeps its empty texts, and those are what
    // Gravar receives.
    auto ouPadrao = [](const QString& texto, const QString& padrao) {
        return texto.isEmpty() ? padrao : texto;
    };
    // The preview shows what it can read; a bad stored colour is reported by the bar.
    TframeBarraAtalhosProdutos::AplicarConfiguracoesBotao(
        btnExemplo, FAtalho.IdProduto ? QString::number(*FAtalho.IdProduto) : QString(), descricao,
        ouPadrao(FAtalho.BotaoCor, QStringLiteral("clBlack")),
        ouPadrao(FAtalho.FonteNome, QStringLiteral("Tahoma")), FAtalho.FonteTamanho,
        ouPadrao(FAtalho.FonteCor, QStringLiteral("clDefault")), FAtalho.Img,
        FAtalho.DescricaoBotao);
}

void TfrmConfigurarBotao::btnImagemBuscarClick() {
    const QString arquivo = EscolherImagem ? EscolherImagem() : QString();
    if (arquivo.isEmpty()) {
        return;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        TMensagemControl::ShowErro(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo, f.errorString()));
        return;
    }
    const QByteArray bytes = f.readAll();
    // Decoding is tried before FAtalho is touched, so a file that is not a picture leaves the
    // current one in place.
    if (QImage::fromData(bytes).isNull()) {
        TMensagemControl::ShowErro(
            QStringLiteral("O arquivo %1 não é uma imagem que possa ser usada no botão.")
                .arg(arquivo));
        return;
    }
    FAtalho.Img = bytes;  // the file's own bytes, unchanged
    // Needed besides Editar, which redraws the sample button but not this thumbnail.
    MostrarImagem();
    Editar();
}

void TfrmConfigurarBotao::btnImagemLimparClick() {
    FAtalho.Img.clear();
    MostrarImagem();
    Editar();
}

void TfrmConfigurarBotao::btConfirmaClick() {
    // A call need not come from a click, so the button state is checked here too; a stored row
    // without changes ends here.
    if (!btConfirma->isEnabled()) {
        return;
    }
    if (!FAtalho.IdProduto) {
        cbxProduto->setFocus();
        TMensagemControl::ShowErro(QStringLiteral("Informe a mercadoria antes de continuar!"));
        return;
    }
    // A description of blanks alone counts as missing, but only the test trims: the row keeps its
    // text as typed. A picture alone is enough.
    if (FAtalho.DescricaoBotao.trimmed().isEmpty() && FAtalho.Img.isEmpty()) {
        edtDescricaoBotao->setFocus();
        TMensagemControl::ShowErro(
            QStringLiteral("O botão não possui imagem nem descrição, por "
                           "favor informe ao menos um dos dois!"));
        return;
    }
    try {
        // If this throws, the method returns with FEditando still true, so the user can correct
        // the row and confirm again.
        FBD.Gravar(FAtalho);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(TextoErro(e));
        return;
    }
    // Cleared only once the row is stored, and before the base class finishes the confirmation.
    FEditando = false;
    TfrmBasicaBranco::btConfirmaClick();
}

void TfrmConfigurarBotao::btnAtalhoRemoverClick() {
    // The method is public, so it cannot rely on the disabled button to keep out a row that was
    // never stored.
    if (FAtalho.IdFavorito <= 0) {
        return;
    }
    const framework::TModalResult resposta = TMensagemControl::ShowCaixa(
        QStringLiteral("Deseja realmente remover o atalho atual da lista de atalhos ?"),
        QStringLiteral("Remover atalho"), framework::MB_PERGUNTA_NAO_PADRAO);
    // Any answer other than mrYes leaves the shortcut alone.
    if (resposta != framework::mrYes) {
        return;
    }
    try {
        FBD.Remover(FAtalho.IdFavorito);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(TextoErro(e));
        return;
    }
    // Names the base class on purpose: a plain btConfirmaClick() would run this form's override,
    // which could validate and store the row just deleted.
    TfrmBasicaBranco::btConfirmaClick();
}

}  // namespace tools::shortcuts

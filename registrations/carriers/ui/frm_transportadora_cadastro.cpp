#include "registrations/carriers/ui/frm_transportadora_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "platform/base/erro.h"
#include "platform/db/cached_updates.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/texto.h"
#include "platform/net/cep_service.h"
#include "registrations/carriers/store/sessao_transportadora.h"
#include "registrations/suppliers/core/servicos_endereco_fornecedor.h"
#include "registrations/suppliers/ui/frm_cep_busca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace registrations {

using framework::TMensagemControl;
using E = TEstadoGravacaoTransportadora;

namespace {

const QStringList kColunasVeiculo{QStringLiteral("TCAR_PLACA"), QStringLiteral("TCAR_DESCRICAO"),
                                  QStringLiteral("TCAR_UF"), QStringLiteral("TCAR_RNTC"),
                                  QStringLiteral("TCAR_RENAVAN")};
const QString kMascaraCPF = QStringLiteral("999.999.999-99;_");
const QString kMascaraCNPJ = QStringLiteral(">NN.NNN.NNN/NNNN-99;_");
// The area code and the number; the literals are not stored.
const QString kMascaraFone = QStringLiteral("(99) 9999.9999;_");

QGridLayout* Grade(QWidget* Pai) {
    auto* g = qobject_cast<QGridLayout*>(Pai->layout());
    return g ? g : new QGridLayout(Pai);
}

QPushButton* Botao(QWidget* Pai, const QString& Texto, const QString& Dica, const char* Nome) {
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QString::fromLatin1(Nome));
    b->setAutoDefault(false);
    b->setToolTip(Dica.section(QLatin1Char('|'), 0, 0));
    b->setStatusTip(Dica.section(QLatin1Char('|'), 1));
    return b;
}

void Executar(const std::function<void()>& Acao) {
    try {
        Acao();
    } catch (const framework::EAbort&) {
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

QString TextoOuVazio(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

QVariant TextoOuNulo(const QString& t) {
    return t.isEmpty() ? QVariant() : QVariant(t);
}

}  // namespace

TfrmTransportadoraCadastro::TfrmTransportadoraCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmTransportadoraCadastro"));
    setWindowTitle(QStringLiteral("Cadastro de Transportadora"));
    lbDescTela->setText(QStringLiteral("Cadastro de Transportadora"));
    SetTudoMaisculo(false);
    pgDados->setTabText(pgDados->indexOf(tbsDados), QStringLiteral("&1 Dados"));
    auto* raiz = new QVBoxLayout(tbsDados);

    // The carrier's data and its address side by side, the vehicles below.
    auto* topo = new QHBoxLayout;
    raiz->addLayout(topo);
    auto* dados = new QGroupBox(QStringLiteral("Dados cadastrais"), tbsDados);
    topo->addWidget(dados);
    edtRazaoSocial = Texto(dados, QStringLiteral("TRA_RAZAOSOCIAL"),
                           QString::fromUtf8("Razão Social *"), 0, 0, false, 3);
    chkPessoaJuridica = new QCheckBox(QString::fromUtf8("Pessoa Jurídica"), dados);
    chkPessoaJuridica->setObjectName(QStringLiteral("chkTRA_TPPESSOA"));
    Grade(dados)->addWidget(chkPessoaJuridica, 1, 3);
    edtCNPJCPF = Texto(dados, QStringLiteral("TRA_CNPJCPF"), QStringLiteral("CNPJ / CPF *"), 2, 0);
    FDocumento.insert(QStringLiteral("TRA_CNPJCPF"), true);
    edtInscricao =
        Texto(dados, QStringLiteral("TRA_INSCESTRG"), QStringLiteral("Insc.Estadual / RG *"), 2, 1);
    for (QLineEdit* e : {edtCNPJCPF, edtInscricao})
        e->setAlignment(Qt::AlignCenter);
    Texto(dados, QStringLiteral("TRA_CONTATO"), QStringLiteral("Contato"), 2, 2);
    edtFone = Texto(dados, QStringLiteral("TRA_FONE"), QStringLiteral("Telefone"), 2, 3);
    edtFone->setInputMask(kMascaraFone);
    FDocumento.insert(QStringLiteral("TRA_FONE"), true);
    Texto(dados, QStringLiteral("TRA_EMAIL"), QStringLiteral("E-mail"), 4, 0, true, 2);
    Texto(dados, QStringLiteral("TRA_WEBSITE"), QStringLiteral("Website"), 4, 2, true, 2);
    btnAbrirSite = Botao(dados, QStringLiteral("Site"),
                         QStringLiteral("Abrir site|Abre o site da transportadora no navegador."),
                         "btnAbrirSite");
    btnEnviarEmail =
        Botao(dados, QStringLiteral("E-mail"),
              QString::fromUtf8("Enviar e-mail|Abre uma mensagem para o endereço informado."),
              "btnEnviarEmail");
    auto* contato = new QHBoxLayout;
    contato->addWidget(btnEnviarEmail);
    contato->addWidget(btnAbrirSite);
    contato->addStretch(1);
    Grade(dados)->addLayout(contato, 6, 0, 1, 4);

    auto* endereco = new QGroupBox(QString::fromUtf8("Endereço"), tbsDados);
    topo->addWidget(endereco);
    Texto(endereco, QStringLiteral("TRA_ENDERECO"), QString::fromUtf8("Endereço *"), 0, 0, false,
          2);
    Texto(endereco, QStringLiteral("TRA_ENDNUMERO"), QString::fromUtf8("Número *"), 0, 2);
    Texto(endereco, QStringLiteral("TRA_ENDCOMPLEMENTO"), QStringLiteral("Complemento"), 0, 3);
    Texto(endereco, QStringLiteral("TRA_ENDBAIRRO"), QStringLiteral("Bairro *"), 2, 0);
    cbCidade = Lista(endereco, QStringLiteral("TRA_ENDCIDADE"), QStringLiteral("Cidade *"), 2, 1);
    cbUF = Lista(endereco, QStringLiteral("TRA_ENDUF"), QStringLiteral("UF *"), 2, 2);
    edtCEP = Texto(endereco, QStringLiteral("TRA_ENDCEP"), QStringLiteral("CEP"), 2, 3);
    edtCEP->setMaxLength(10);
    connect(edtCEP, &QLineEdit::editingFinished, this, [this] { NormalizarCEP(); });
    btnConsultarCep = Botao(
        endereco, QStringLiteral("Consultar CEP"),
        QString::fromUtf8("Consultar CEP|Consulta o endereço correspondente ao CEP informado."),
        "btnConsultarCep");
    btnBuscarLogradouro =
        Botao(endereco, QStringLiteral("Buscar logradouro"),
              QString::fromUtf8("Buscar logradouro|Abre a pesquisa de endereço por logradouro."),
              "btnBuscarLogradouro");
    auto* botoesCEP = new QHBoxLayout;
    botoesCEP->addStretch(1);
    botoesCEP->addWidget(btnConsultarCep);
    botoesCEP->addWidget(btnBuscarLogradouro);
    Grade(endereco)->addLayout(botoesCEP, 4, 0, 1, 4);

    auto* veiculos = new QGroupBox(QString::fromUtf8("Veículos"), tbsDados);
    raiz->addWidget(veiculos, 1);
    auto* layVeiculos = new QVBoxLayout(veiculos);
    grdVeiculos = new QTableWidget(0, 5, veiculos);
    grdVeiculos->setObjectName(QStringLiteral("grdVeiculos"));
    grdVeiculos->setHorizontalHeaderLabels({QStringLiteral("Placa"), QString::fromUtf8("Descrição"),
                                            QStringLiteral("UF"), QStringLiteral("RNTC"),
                                            QStringLiteral("RENAVAM")});
    grdVeiculos->horizontalHeader()->setStretchLastSection(true);
    grdVeiculos->setColumnWidth(1, 260);
    grdVeiculos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdVeiculos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdVeiculos->setMinimumHeight(120);
    grdVeiculos->setToolTip(QStringLiteral("Clique aqui para adicionar um novo registro"));
    grdVeiculos->installEventFilter(this);
    layVeiculos->addWidget(grdVeiculos, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(
        QStringLiteral("pressione seta para baixo para adicionar um novo veículo"), veiculos));
    rodape->addStretch(1);
    btnExcluirCarro = new QPushButton(QStringLiteral("Excluir carro"), veiculos);
    btnExcluirCarro->setObjectName(QStringLiteral("btnExcluirCarro"));
    btnExcluirCarro->setAutoDefault(false);
    rodape->addWidget(btnExcluirCarro);
    layVeiculos->addLayout(rodape);
    connect(grdVeiculos, &QTableWidget::cellChanged, this,
            [this](int linha, int coluna) { GravarVeiculo(linha, coluna); });

    connect(chkPessoaJuridica, &QCheckBox::toggled, this, [this](bool marcado) {
        Gravar(QStringLiteral("TRA_TPPESSOA"), marcado ? QStringLiteral("J") : QStringLiteral("F"));
        Executar([this] { TRA_TPPESSOAPropertiesChange(); });
    });
    connect(cbUF, &QComboBox::currentIndexChanged, this,
            [this] { Executar([this] { TRA_ENDUFPropertiesEditValueChanged(); }); });
    connect(btnConsultarCep, &QPushButton::clicked, this,
            [this] { Executar([this] { btnConsultarCepClick(); }); });
    connect(btnBuscarLogradouro, &QPushButton::clicked, this,
            [this] { Executar([this] { btnBuscarLogradouroClick(); }); });
    connect(btnEnviarEmail, &QPushButton::clicked, this,
            [this] { Executar([this] { btnEnviarEmailClick(); }); });
    connect(btnAbrirSite, &QPushButton::clicked, this,
            [this] { Executar([this] { btnAbrirSiteClick(); }); });
    connect(btnExcluirCarro, &QPushButton::clicked, this,
            [this] { Executar([this] { btnExcluirCarroClick(); }); });
}

TfrmTransportadoraCadastro::~TfrmTransportadoraCadastro() {
    FCarregando = true;
}

QLineEdit* TfrmTransportadoraCadastro::Texto(QWidget* Pai, const QString& Coluna,
                                             const QString& Rotulo, int Linha, int Coluna0,
                                             bool Minusculo, int Largura) {
    auto* editor = new QLineEdit(Pai);
    editor->setObjectName(QStringLiteral("edt") + Coluna);
    auto* rotulo = new QLabel(Rotulo, Pai);
    rotulo->setBuddy(editor);
    FRotulos.insert(Coluna, rotulo);
    Grade(Pai)->addWidget(rotulo, Linha, Coluna0, 1, Largura);
    Grade(Pai)->addWidget(editor, Linha + 1, Coluna0, 1, Largura);
    FEditores.insert(Coluna, editor);
    connect(editor, &QLineEdit::textEdited, this, [this, Coluna, Minusculo, editor] {
        QString t = editor->text();
        if (FDocumento.value(Coluna)) {
            // Only the digits (and the letters of a CNPJ) are kept, never the mask.
            Gravar(Coluna, TextoOuNulo(platform::fxutil::SomenteLetrasENumeros(t)));
            return;
        }
        const QString forma = Minusculo ? t.toLower() : t.toUpper();
        if (forma != t) {
            const int p = editor->cursorPosition();
            editor->setText(forma);
            editor->setCursorPosition(p);
        }
        Gravar(Coluna, TextoOuNulo(forma.trimmed()));
    });
    return editor;
}

QComboBox* TfrmTransportadoraCadastro::Lista(QWidget* Pai, const QString& Coluna,
                                             const QString& Rotulo, int Linha, int Coluna0) {
    auto* editor = new QComboBox(Pai);
    editor->setObjectName(QStringLiteral("cb") + Coluna);
    auto* rotulo = new QLabel(Rotulo, Pai);
    rotulo->setBuddy(editor);
    FRotulos.insert(Coluna, rotulo);
    Grade(Pai)->addWidget(rotulo, Linha, Coluna0);
    Grade(Pai)->addWidget(editor, Linha + 1, Coluna0);
    FEditores.insert(Coluna, editor);
    connect(editor, &QComboBox::currentIndexChanged, this,
            [this, Coluna, editor] { Gravar(Coluna, editor->currentData()); });
    return editor;
}

QString TfrmTransportadoraCadastro::Rotulo(const QString& Coluna) const {
    const QLabel* r = FRotulos.value(Coluna);
    return r ? r->text() : QString();
}

void TfrmTransportadoraCadastro::Gravar(const QString& Coluna, const QVariant& Valor) {
    if (FCarregando || !FSessao || !FSessao->Aberto())
        return;
    FSessao->DefinirValor(Coluna, Valor);
}

void TfrmTransportadoraCadastro::CarregarEditor(const QString& Coluna) {
    QWidget* w = FEditores.value(Coluna);
    if (!w || !FSessao)
        return;
    const QString t = TextoOuVazio(FSessao->Valor(Coluna));
    const bool carregando = FCarregando;
    FCarregando = true;
    if (auto* texto = qobject_cast<QLineEdit*>(w)) {
        texto->setText(t);
    } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
        int indice = lista->findData(t);
        if (indice < 0 && !t.isEmpty()) {
            lista->addItem(t, t);
            indice = lista->count() - 1;
        }
        lista->setCurrentIndex(indice < 0 ? 0 : indice);
    }
    FCarregando = carregando;
}

void TfrmTransportadoraCadastro::CarregarCidades() {
    const QString uf = TextoOuVazio(FSessao->Valor(QStringLiteral("TRA_ENDUF")));
    FSessao->CarregarCidades(CatCidades, uf.isEmpty() ? QStringLiteral("XX") : uf);
    const bool carregando = FCarregando;
    FCarregando = true;
    cbCidade->clear();
    cbCidade->addItem(QString(), QVariant());
    const int coluna = CatCidades.FieldIndex(QStringLiteral("CID_DESCRICAO"));
    for (int i = 0; i < CatCidades.RecordCount(); ++i) {
        const QString nome = CatCidades.ValueAt(i, coluna).toString().trimmed();
        cbCidade->addItem(nome, nome);
    }
    FCarregando = carregando;
    CarregarEditor(QStringLiteral("TRA_ENDCIDADE"));
}

void TfrmTransportadoraCadastro::Abrir(std::unique_ptr<TTransportadoraSessaoFireDAC> Sessao,
                                       int Codigo,
                                       std::unique_ptr<IConsultaCEPTransportadora> ConsultaCEP,
                                       std::unique_ptr<platform::net::CepService> ServicoCEP) {
    FConsultaCEP = std::move(ConsultaCEP);
    if (ServicoCEP)
        FServicoCEP = std::move(ServicoCEP);
    btnConsultarCep->setEnabled(bool(FConsultaCEP));
    FSessao = std::move(Sessao);
    FCarregando = true;
    try {
        FSessao->CarregarCatalogos(CatUF, CatCidades);
        FSessao->Abrir(Codigo);
        if (Codigo != 0 && !FSessao->Aberto())
            throw platform::db::DbError(mensagens_transportadora::kIndisponivel);
        cbUF->clear();
        cbUF->addItem(QString(), QVariant());
        for (int i = 0; i < CatUF.RecordCount(); ++i) {
            const QString sigla = CatUF.ValueAt(i, 0).toString().trimmed();
            cbUF->addItem(sigla, sigla);
        }
        lbCodigo->setText(TextoOuVazio(FSessao->Valor(QStringLiteral("TRA_IDTRANSPORTADORA"))));
        if (Codigo != 0)
            DefinirTitulo(QStringLiteral("Editar transportadora"), true);
        else
            DefinirTitulo(QStringLiteral("Nova transportadora"), false);
        chkPessoaJuridica->setChecked(
            TextoOuVazio(FSessao->Valor(QStringLiteral("TRA_TPPESSOA"))) == QLatin1String("J"));
        TRA_TPPESSOAPropertiesChange();
        for (auto it = FEditores.cbegin(); it != FEditores.cend(); ++it)
            if (it.key() != QLatin1String("TRA_ENDCIDADE"))
                CarregarEditor(it.key());
        CarregarCidades();
        CarregarVeiculos();
    } catch (...) {
        FCarregando = false;
        throw;
    }
    FCarregando = false;
}

bool TfrmTransportadoraCadastro::Salvar() {
    if (FResultadoIndeterminado || !FSessao)
        return false;
    if (isVisible() && btConfirma->isEnabled())
        btConfirma->setFocus();
    // A vehicle row entered and left empty is not a vehicle.
    auto& veiculos = FSessao->Veiculos();
    for (int r = veiculos.RowCount() - 1; r >= 0; --r) {
        bool vazio = veiculos.State(r) == platform::db::RowState::Inserted;
        for (const QString& c : kColunasVeiculo)
            if (c != QLatin1String("TCAR_UF"))
                vazio = vazio && TextoOuVazio(veiculos.Value(r, c)).isEmpty();
        if (vazio)
            FSessao->ExcluirVeiculo(r);
    }
    CarregarVeiculos();
    TResultadoGravacaoTransportadora r;
    GravarTransportadora(*FSessao, TextoOuVazio(FSessao->Valor(QStringLiteral("TRA_RAZAOSOCIAL"))),
                         r);
    switch (r.Estado) {
        case E::gtConfirmada:
            FRetorno = r.Codigo;
            if (!r.Mensagem.isEmpty())
                TMensagemControl::ShowAviso(kTituloTransportadoras, r.Mensagem);
            return true;
        case E::gtIndeterminada:
            FResultadoIndeterminado = true;
            MarcarIndeterminado(r.Mensagem);
            return false;
        case E::gtFalhou:
            btConfirma->setEnabled(true);
            AvisarValidacao(r.Mensagem);
            return false;
    }
    return false;
}

void TfrmTransportadoraCadastro::TRA_TPPESSOAPropertiesChange() {
    if (!FSessao || !FSessao->Aberto())
        return;
    const bool juridica = chkPessoaJuridica->isChecked();
    const bool carregando = FCarregando;
    FCarregando = true;
    FRotulos.value(QStringLiteral("TRA_CNPJCPF"))
        ->setText(juridica ? QStringLiteral("CNPJ *") : QStringLiteral("CPF *"));
    FRotulos.value(QStringLiteral("TRA_INSCESTRG"))
        ->setText(juridica ? QStringLiteral("Insc.Estadual *")
                           : QStringLiteral("Identidade (RG) *"));
    edtCNPJCPF->setInputMask(juridica ? kMascaraCNPJ : kMascaraCPF);
    FCarregando = carregando;
    const bool existente = FSessao->Transportadora().State(0) != platform::db::RowState::Inserted;
    if (!FCarregando && existente) {
        FSessao->DefinirValor(QStringLiteral("TRA_CNPJCPF"), QVariant());
        FSessao->DefinirValor(QStringLiteral("TRA_INSCESTRG"), QVariant());
    }
    CarregarEditor(QStringLiteral("TRA_CNPJCPF"));
    CarregarEditor(QStringLiteral("TRA_INSCESTRG"));
}

void TfrmTransportadoraCadastro::TRA_ENDUFPropertiesEditValueChanged() {
    if (FCarregando || !FSessao || !FSessao->Aberto())
        return;
    FSessao->DefinirValor(QStringLiteral("TRA_ENDCIDADE"), QVariant());
    CarregarCidades();
}

void TfrmTransportadoraCadastro::NormalizarCEP() {
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{8}|\\d{5}-\\d{3}|\\d{2}\\.\\d{3}-\\d{3})$"));
    const QString texto = edtCEP->text().trimmed();
    if (!forma.match(texto).hasMatch()) {
        if (texto.size() > 8)
            ExibirMensagem(mensagens_transportadora::kCEPInvalido);
        return;
    }
    const QString digitos = platform::fxutil::SomenteNumeros(texto);
    const bool carregando = FCarregando;
    FCarregando = true;
    edtCEP->setText(digitos);
    FCarregando = carregando;
    Gravar(QStringLiteral("TRA_ENDCEP"), digitos);
}

void TfrmTransportadoraCadastro::PreencherEndereco(const QString& CEP, const QString& UF,
                                                   const QString& Logradouro, const QString& Bairro,
                                                   const QString& Cidade) {
    // The postal code is written only when one is given (the street search gives it).
    if (!CEP.isEmpty())
        FSessao->DefinirValor(QStringLiteral("TRA_ENDCEP"), CEP);
    FSessao->DefinirValor(QStringLiteral("TRA_ENDUF"), TextoOuNulo(UF));
    FSessao->DefinirValor(QStringLiteral("TRA_ENDERECO"), TextoOuNulo(Logradouro));
    FSessao->DefinirValor(QStringLiteral("TRA_ENDBAIRRO"), TextoOuNulo(Bairro));
    FSessao->DefinirValor(QStringLiteral("TRA_ENDCIDADE"), TextoOuNulo(Cidade));
    FCarregando = true;
    for (const char* coluna : {"TRA_ENDCEP", "TRA_ENDUF", "TRA_ENDERECO", "TRA_ENDBAIRRO"})
        CarregarEditor(QString::fromLatin1(coluna));
    FCarregando = false;
    CarregarCidades();
    if (QWidget* numero = Editor(QStringLiteral("TRA_ENDNUMERO")))
        numero->setFocus();
}

void TfrmTransportadoraCadastro::btnConsultarCepClick() {
    if (!InternetDisponivelEndereco()) {
        edtCEP->setFocus();
        throw platform::base::EErro(kSemInternetTransportadora);
    }
    const QString cep = platform::fxutil::SomenteNumeros(edtCEP->text());
    if (cep.isEmpty()) {
        edtCEP->setFocus();
        throw platform::base::EErro(QString::fromUtf8("Informe o número do CEP para continuar."));
    }
    TEnderecoConsultadoTransportadora endereco;
    bool achou = false;
    try {
        TMensagemControl::ShowAguardar(QStringLiteral("Aguarde consultando webservice do CEP."));
        try {
            achou = FConsultaCEP && FConsultaCEP->Consultar(cep, endereco);
        } catch (...) {
            TMensagemControl::FecharAguardar();
            throw;
        }
        TMensagemControl::FecharAguardar();
    } catch (const std::exception& e) {
        TMensagemControl::ShowMensagem(framework::TMensagem::Criar(
            framework::TTipoMensagem::tmErro, QStringLiteral("Erro"), platform::db::ErrorText(e)));
        return;
    }
    if (!achou) {
        TMensagemControl::ShowInformacao(
            QStringLiteral("CEP"),
            QString::fromUtf8("Nenhum endereço encontrado para o CEP informado!"));
        return;
    }
    PreencherEndereco(QString(), endereco.UF, endereco.Logradouro, endereco.Bairro,
                      endereco.Cidade);
}

void TfrmTransportadoraCadastro::btnBuscarLogradouroClick() {
    TfrmCEPBusca dialogo(this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const TEndereco& e = dialogo.Endereco();
    PreencherEndereco(e.Cep, e.UnidadeFederativa, e.Logradouro.left(50), e.Bairro.left(30),
                      e.Cidade.left(30));
}

void TfrmTransportadoraCadastro::btnEnviarEmailClick() {
    const QString endereco = TextoOuVazio(FSessao->Valor(QStringLiteral("TRA_EMAIL")));
    if (!endereco.isEmpty())
        AbrirEnderecoContato(true, endereco);
}

void TfrmTransportadoraCadastro::btnAbrirSiteClick() {
    const QString endereco = TextoOuVazio(FSessao->Valor(QStringLiteral("TRA_WEBSITE")));
    if (!endereco.isEmpty())
        AbrirEnderecoContato(false, endereco);
}

void TfrmTransportadoraCadastro::CarregarVeiculos() {
    const bool carregando = FCarregando;
    FCarregando = true;
    grdVeiculos->setRowCount(0);
    auto& tabela = FSessao->Veiculos();
    for (int r = 0; r < tabela.RowCount(); ++r) {
        const int linha = grdVeiculos->rowCount();
        grdVeiculos->insertRow(linha);
        for (int c = 0; c < kColunasVeiculo.size(); ++c) {
            auto* item = new QTableWidgetItem(TextoOuVazio(tabela.Value(r, kColunasVeiculo[c])));
            item->setData(Qt::UserRole, r);
            grdVeiculos->setItem(linha, c, item);
            if (kColunasVeiculo[c] != QLatin1String("TCAR_UF"))
                continue;
            auto* uf = new QComboBox(grdVeiculos);
            for (int i = 0; i < CatUF.RecordCount(); ++i) {
                const QString sigla = CatUF.ValueAt(i, 0).toString().trimmed();
                uf->addItem(sigla, sigla);
            }
            uf->setCurrentIndex(uf->findData(TextoOuVazio(tabela.Value(r, "TCAR_UF"))));
            connect(uf, &QComboBox::currentIndexChanged, this, [this, uf, r] {
                if (!FCarregando)
                    FSessao->Veiculos().SetValue(r, QStringLiteral("TCAR_UF"), uf->currentData());
            });
            grdVeiculos->setCellWidget(linha, c, uf);
        }
    }
    FCarregando = carregando;
}

void TfrmTransportadoraCadastro::GravarVeiculo(int Linha, int Coluna) {
    if (FCarregando || !FSessao || Coluna >= kColunasVeiculo.size() ||
        kColunasVeiculo[Coluna] == QLatin1String("TCAR_UF"))
        return;
    const QTableWidgetItem* item = grdVeiculos->item(Linha, Coluna);
    if (!item)
        return;
    QString t = item->text().trimmed().toUpper();
    if (kColunasVeiculo[Coluna] == QLatin1String("TCAR_RNTC"))
        t = t.left(15);
    FSessao->Veiculos().SetValue(item->data(Qt::UserRole).toInt(), kColunasVeiculo[Coluna],
                                 TextoOuNulo(t));
}

int TfrmTransportadoraCadastro::AdicionarVeiculo() {
    FSessao->AdicionarVeiculo();
    CarregarVeiculos();
    const int linha = grdVeiculos->rowCount() - 1;
    grdVeiculos->setCurrentCell(linha, 0);
    return linha;
}

void TfrmTransportadoraCadastro::btnExcluirCarroClick() {
    const int linha = grdVeiculos->currentRow();
    if (linha < 0 || !grdVeiculos->item(linha, 0))
        return;
    const QString usuario =
        framework::SessaoIniciada() ? framework::UsuarioSessao().Nome() : QString();
    if (TMensagemControl::ShowCaixa(
            QStringLiteral("%1, deseja realmente excluir o registro selecionado?").arg(usuario),
            QStringLiteral("Excluir"),
            framework::MB_YESNO | framework::MB_ICONQUESTION | framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    FSessao->ExcluirVeiculo(grdVeiculos->item(linha, 0)->data(Qt::UserRole).toInt());
    CarregarVeiculos();
}

bool TfrmTransportadoraCadastro::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == grdVeiculos && FSessao && FSessao->Aberto() && !FCarregando) {
        if (Evento->type() == QEvent::FocusIn && grdVeiculos->rowCount() == 0)
            Executar([this] { AdicionarVeiculo(); });
        if (Evento->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Down &&
            grdVeiculos->currentRow() == grdVeiculos->rowCount() - 1) {
            Executar([this] { AdicionarVeiculo(); });
            return true;
        }
    }
    return framework::TfrmBasicaCadastroAba::eventFilter(Objeto, Evento);
}

}  // namespace registrations

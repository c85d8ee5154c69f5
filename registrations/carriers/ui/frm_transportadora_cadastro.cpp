#include "registrations/carriers/ui/frm_transportadora_cadastro.h"

#include "platform/db/cached_updates.h"
#include "registrations/carriers/store/sessao_transportadora.h"
#include "registrations/carriers/ui/frm_transportadora_manutencao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace registrations {

namespace {

const QStringList kColunasVeiculo{QStringLiteral("TCAR_PLACA"), QStringLiteral("TCAR_DESCRICAO"),
                                  QStringLiteral("TCAR_UF"), QStringLiteral("TCAR_RNTC"),
                                  QStringLiteral("TCAR_RENAVAN")};
// The area code and the number; the literals are not stored.
const QString kMascaraFone = QStringLiteral("(99) 9999.9999;_");

TfrmCadastroEnderecoAba::TCampos CamposTransportadora() {
    TfrmCadastroEnderecoAba::TCampos c;
    c.Prefixo = QStringLiteral("TRA_");
    c.ColunaCodigo = QStringLiteral("TRA_IDTRANSPORTADORA");
    c.Titulo = kTituloTransportadoras;
    c.TituloEditar = QStringLiteral("Editar transportadora");
    c.TituloNovo = QStringLiteral("Nova transportadora");
    c.Indisponivel = mensagens_transportadora::kIndisponivel;
    c.SemInternet = kSemInternetTransportadora;
    c.CEPInvalido = mensagens_transportadora::kCEPInvalido;
    c.UFSemEstado = QStringLiteral("XX");
    c.CEPDaBuscaSoQuandoDado = true;
    return c;
}

}  // namespace

TfrmTransportadoraCadastro::TfrmTransportadoraCadastro(QWidget* parent)
    : TfrmCadastroEnderecoAba(parent, CamposTransportadora()) {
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
                           QString::fromUtf8("Razão Social *"), 0, 0, TTipo::Maiusculo, 3);
    CriarPessoaJuridica(dados);
    Grade(dados)->addWidget(chkPessoaJuridica, 1, 3);
    edtCNPJCPF = Texto(dados, QStringLiteral("TRA_CNPJCPF"), QStringLiteral("CNPJ / CPF *"), 2, 0,
                       TTipo::Documento);
    edtInscricao =
        Texto(dados, QStringLiteral("TRA_INSCESTRG"), QStringLiteral("Insc.Estadual / RG *"), 2, 1);
    for (QLineEdit* e : {edtCNPJCPF, edtInscricao})
        e->setAlignment(Qt::AlignCenter);
    Texto(dados, QStringLiteral("TRA_CONTATO"), QStringLiteral("Contato"), 2, 2);
    edtFone = Texto(dados, QStringLiteral("TRA_FONE"), QStringLiteral("Telefone"), 2, 3,
                    TTipo::Documento);
    edtFone->setInputMask(kMascaraFone);
    Texto(dados, QStringLiteral("TRA_EMAIL"), QStringLiteral("E-mail"), 4, 0, TTipo::Minusculo, 2);
    Texto(dados, QStringLiteral("TRA_WEBSITE"), QStringLiteral("Website"), 4, 2, TTipo::Minusculo,
          2);
    CriarBotaoSite(dados, QStringLiteral("Abrir site|Abre o site da transportadora no navegador."));
    CriarBotaoEmail(dados);
    auto* contato = new QHBoxLayout;
    contato->addWidget(btnEnviarEmail);
    contato->addWidget(btnAbrirSite);
    contato->addStretch(1);
    Grade(dados)->addLayout(contato, 6, 0, 1, 4);

    auto* endereco = new QGroupBox(QString::fromUtf8("Endereço"), tbsDados);
    topo->addWidget(endereco);
    Texto(endereco, QStringLiteral("TRA_ENDERECO"), QString::fromUtf8("Endereço *"), 0, 0,
          TTipo::Maiusculo, 2);
    Texto(endereco, QStringLiteral("TRA_ENDNUMERO"), QString::fromUtf8("Número *"), 0, 2);
    Texto(endereco, QStringLiteral("TRA_ENDCOMPLEMENTO"), QStringLiteral("Complemento"), 0, 3);
    Texto(endereco, QStringLiteral("TRA_ENDBAIRRO"), QStringLiteral("Bairro *"), 2, 0);
    cbCidade = Lista(endereco, QStringLiteral("TRA_ENDCIDADE"), QStringLiteral("Cidade *"), 2, 1);
    cbUF = Lista(endereco, QStringLiteral("TRA_ENDUF"), QStringLiteral("UF *"), 2, 2);
    edtCEP = Texto(endereco, QStringLiteral("TRA_ENDCEP"), QStringLiteral("CEP"), 2, 3);
    edtCEP->setMaxLength(10);
    CriarBotoesCEP(endereco);
    auto* botoesCEP = new QHBoxLayout;
    botoesCEP->addStretch(1);
    botoesCEP->addWidget(btnConsultarCep);
    botoesCEP->addWidget(btnBuscarLogradouro);
    Grade(endereco)->addLayout(botoesCEP, 4, 0, 1, 4);

    auto* veiculos = new QGroupBox(QString::fromUtf8("Veículos"), tbsDados);
    raiz->addWidget(veiculos, 1);
    auto* layVeiculos = new QVBoxLayout(veiculos);
    TColunasDetalhe colunas;
    colunas.Colunas = kColunasVeiculo;
    colunas.ColunaLista = QStringLiteral("TCAR_UF");
    colunas.Catalogo = &CatUF;
    colunas.CatalogoNome = colunas.CatalogoChave = QStringLiteral("UF_IDUF");
    colunas.TextoSobLista = true;
    colunas.Normalizar = [](const QString& Coluna, const QString& Texto) {
        const QString t = Texto.trimmed().toUpper();
        return Coluna == QLatin1String("TCAR_RNTC") ? t.left(15) : t;
    };
    grdVeiculos =
        CriarGradeDetalhe(veiculos, "grdVeiculos",
                          {QStringLiteral("Placa"), QString::fromUtf8("Descrição"),
                           QStringLiteral("UF"), QStringLiteral("RNTC"), QStringLiteral("RENAVAM")},
                          std::move(colunas), [this] { AdicionarVeiculo(); });
    grdVeiculos->setColumnWidth(1, 260);
    grdVeiculos->setMinimumHeight(120);
    grdVeiculos->setToolTip(QStringLiteral("Clique aqui para adicionar um novo registro"));
    layVeiculos->addWidget(grdVeiculos, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(
        QStringLiteral("pressione seta para baixo para adicionar um novo veículo"), veiculos));
    rodape->addStretch(1);
    btnExcluirCarro =
        Botao(veiculos, QStringLiteral("Excluir carro"), QString(), "btnExcluirCarro");
    rodape->addWidget(btnExcluirCarro);
    layVeiculos->addLayout(rodape);

    ConectarComandos();
    connect(btnExcluirCarro, &QPushButton::clicked, this,
            [this] { Executar([this] { btnExcluirCarroClick(); }); });
}

TTransportadoraSessaoFireDAC& TfrmTransportadoraCadastro::Sessao() const {
    return static_cast<TTransportadoraSessaoFireDAC&>(*FSessao);
}

void TfrmTransportadoraCadastro::Abrir(std::unique_ptr<TTransportadoraSessaoFireDAC> Sessao,
                                       int Codigo,
                                       std::unique_ptr<IConsultaCEPTransportadora> ConsultaCEP,
                                       std::unique_ptr<platform::net::CepService> ServicoCEP) {
    btnConsultarCep->setEnabled(bool(ConsultaCEP));
    AbrirCadastro(std::move(Sessao), Codigo, std::move(ConsultaCEP), std::move(ServicoCEP));
}

void TfrmTransportadoraCadastro::CarregarCatalogos() {
    Sessao().CarregarCatalogos(CatUF, CatCidades);
}

bool TfrmTransportadoraCadastro::Salvar() {
    if (!IniciarGravacao())
        return false;
    // A vehicle row entered and left empty is not a vehicle.
    auto& veiculos = Sessao().Veiculos();
    for (int r = veiculos.RowCount() - 1; r >= 0; --r) {
        bool vazio = veiculos.State(r) == platform::db::RowState::Inserted;
        for (const QString& c : kColunasVeiculo)
            if (c != QLatin1String("TCAR_UF"))
                vazio = vazio && TextoOuVazio(veiculos.Value(r, c)).isEmpty();
        if (vazio)
            Sessao().ExcluirVeiculo(r);
    }
    CarregarDetalhes();
    TResultadoGravacaoTransportadora r;
    GravarTransportadora(Sessao(), TextoOuVazio(Valor(QStringLiteral("TRA_RAZAOSOCIAL"))), r);
    return ConcluirGravacao(ConfirmacaoDe(r), r.Codigo, r.Mensagem);
}

platform::db::CachedTable& TfrmTransportadoraCadastro::Detalhes() {
    return Sessao().Veiculos();
}

int TfrmTransportadoraCadastro::AdicionarVeiculo() {
    return AdicionarLinhaDetalhe([this] { Sessao().AdicionarVeiculo(); });
}

void TfrmTransportadoraCadastro::btnExcluirCarroClick() {
    ExcluirLinhaDetalhe(QStringLiteral("registro"),
                        [this](int registro) { Sessao().ExcluirVeiculo(registro); });
}

}  // namespace registrations

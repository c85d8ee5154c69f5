/*
 * Builds the carrier edit tab on top of the shared address tab. A record of texts and switches
 * tells the base what differs for carriers, and the constructor creates the editors, each tied to
 * a database column by name. No session exists while the constructor runs, since Abrir brings it
 * later, so code that needs Sessao() sits in a lambda or in one of the two overrides. Those
 * overrides let the session fill the catalogs and turn the result of a save into the outcome the
 * base works with.
 */
#include "registrations/carriers/ui/frm_transportadora_cadastro.h"

#include "platform/db/cached_updates.h"
#include "platform/ui/completar_sem_acentos.h"
#include "platform/ui/telefone_oito_ou_nove.h"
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

// The order must match the captions passed to CriarGradeDetalhe, since the two lists are paired by
// position: TCAR_PLACA is under "Placa", TCAR_UF, the third, under "UF".
const QStringList kColunasVeiculo{QStringLiteral("TCAR_PLACA"), QStringLiteral("TCAR_DESCRICAO"),
                                  QStringLiteral("TCAR_UF"), QStringLiteral("TCAR_RNTC"),
                                  QStringLiteral("TCAR_RENAVAN")};
// The area code and the number; the literals are not stored.
const QString kMascaraFone = QStringLiteral("(99) 9999.9999;_");

// What the carrier's tab says differently.
TfrmCadastroEnderecoAba::TCampos CamposTransportadora() {
    // Runs in the constructor's initializer list, before the tab itself exists, so it is a free
    // function that reads nothing but constants.
    TfrmCadastroEnderecoAba::TCampos c;
    c.Prefixo = QStringLiteral("TRA_");
    c.Titulo = kTituloTransportadoras;
    c.ColunaCodigo = QStringLiteral("TRA_IDTRANSPORTADORA");
    c.Indisponivel = mensagens_transportadora::kIndisponivel;
    c.NomeTela = QStringLiteral("frmTransportadoraCadastro");
    c.SemInternet = kSemInternetTransportadora;
    c.TituloTela = QStringLiteral("Cadastro de Transportadora");
    c.CEPInvalido = mensagens_transportadora::kCEPInvalido;
    c.TituloEditar = QStringLiteral("Editar transportadora");
    c.CEPDaBuscaSoQuandoDado = true;
    c.TituloNovo = QStringLiteral("Nova transportadora");
    // With no lookup passed to Abrir, the postal-code button stays disabled, while the street
    // search button remains enabled.
    c.ConsultaSoComServico = true;
    c.UFSemEstado = QStringLiteral("XX");
    return c;
}

}  // namespace

// The two numbers after each caption are grid row and column, and a last number is the column
// span. Rows advance by two and a group is four columns wide: on row 4 the e-mail starts at 0 and
// the website at 2, each spanning two.
TfrmTransportadoraCadastro::TfrmTransportadoraCadastro(QWidget* parent)
    : TfrmCadastroEnderecoSessao(parent, CamposTransportadora()) {
    pgDados->setTabText(pgDados->indexOf(tbsDados), QStringLiteral("&1 Dados"));
    auto* raiz = new QVBoxLayout(tbsDados);

    // The carrier's data and its address side by side, the vehicles below.
    auto* topo = new QHBoxLayout;
    raiz->addLayout(topo);
    auto* dados = new QGroupBox(QStringLiteral("Dados cadastrais"), tbsDados);
    topo->addWidget(dados);
    CriarRazaoSocial(dados, 3);
    // Both captions are just starting values. The person type replaces them, found again by column
    // name, with "CPF *" and "Identidade (RG) *" or with "CNPJ *" and "Insc.Estadual *".
    edtCNPJCPF = Texto(dados, QStringLiteral("TRA_CNPJCPF"), QStringLiteral("CNPJ / CPF *"), 2, 0,
                       TTipo::Documento);
    edtInscricao =
        Texto(dados, QStringLiteral("TRA_INSCESTRG"), QStringLiteral("Insc.Estadual / RG *"), 2, 1);
    for (QLineEdit* e : {edtCNPJCPF, edtInscricao})
        e->setAlignment(Qt::AlignCenter);
    Texto(dados, QStringLiteral("TRA_CONTATO"), QStringLiteral("Contato"), 2, 2);
    edtFone = Texto(dados, QStringLiteral("TRA_FONE"), QStringLiteral("Telefone"), 2, 3,
                    TTipo::Documento);
    // The mask alone takes ten digits: 3133334444 shows as (31) 3333.4444 and is stored as the
    // bare digits.
    edtFone->setInputMask(kMascaraFone);
    platform::ui::TelefoneOitoOuNoveDigitos(*edtFone);
    Texto(dados, QStringLiteral("TRA_EMAIL"), QStringLiteral("E-mail"), 4, 0, TTipo::Minusculo, 2);
    Texto(dados, QStringLiteral("TRA_WEBSITE"), QStringLiteral("Website"), 4, 2, TTipo::Minusculo,
          2);
    CriarBotaoSite(dados, QStringLiteral("Abrir site|Abre o site da transportadora no navegador."));
    CriarBotaoEmail(dados);
    auto* contato = new QHBoxLayout;
    // The two buttons come from the Criar calls above, which therefore have to run before this
    // layout is filled.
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
    platform::ui::CompletarSemAcentos(*cbCidade);
    cbUF = Lista(endereco, QStringLiteral("TRA_ENDUF"), QStringLiteral("UF *"), 2, 2);
    edtCEP = Texto(endereco, QStringLiteral("TRA_ENDCEP"), QStringLiteral("CEP"), 2, 3);
    // Ten characters leave room for punctuation: a typed 30160-011 takes nine, and a code from the
    // street search, such as 01001000, takes eight.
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
    // The grid gets the catalog's address, not its rows: the table is still empty here and is
    // filled by CarregarCatalogos.
    colunas.Catalogo = &CatUF;
    // The state's code serves both as the text shown and as the key stored, so "MG" is picked and
    // "MG" is saved.
    colunas.CatalogoNome = colunas.CatalogoChave = QStringLiteral("UF_IDUF");
    colunas.TextoSobLista = true;
    // Trimming comes before the cut, so leading blanks do not use up the 15 characters left to
    // TCAR_RNTC. The other columns are not cut: " abc1d23 " becomes "ABC1D23".
    colunas.Normalizar = [](const QString& Coluna, const QString& Texto) {
        const QString t = Texto.trimmed().toUpper();
        return Coluna == QLatin1String("TCAR_RNTC") ? t.left(15) : t;
    };
    // Looks the session up when a vehicle is added, not now, when there is none.
    colunas.Adicionar = [this] { Sessao().AdicionarVeiculo(); };
    // Completes the deletion question: "deseja realmente excluir o registro selecionado?".
    colunas.ObjetoExclusao = QStringLiteral("registro");
    // The column settings are moved into the grid here, so they must be complete by this point.
    grdVeiculos =
        CriarGradeDetalhe(veiculos, "grdVeiculos",
                          {QStringLiteral("Placa"), QString::fromUtf8("Descrição"),
                           QStringLiteral("UF"), QStringLiteral("RNTC"), QStringLiteral("RENAVAM")},
                          std::move(colunas));
    grdVeiculos->setColumnWidth(1, 260);
    grdVeiculos->setMinimumHeight(120);
    grdVeiculos->setToolTip(QStringLiteral("Clique aqui para adicionar um novo registro"));
    layVeiculos->addWidget(grdVeiculos, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(
        QStringLiteral("pressione seta para baixo para adicionar um novo veículo"), veiculos));
    rodape->addStretch(1);
    btnExcluirCarro =
        CriarBotaoExclusao(veiculos, QStringLiteral("Excluir carro"), "btnExcluirCarro");
    rodape->addWidget(btnExcluirCarro);
    layVeiculos->addLayout(rodape);

    // Stays last, once the editors, the grid and the buttons above have been created.
    ConectarComandos();
}

void TfrmTransportadoraCadastro::CarregarCatalogos() {
    Sessao().CarregarCatalogos(CatUF, CatCidades);
}

// The save reports through r instead of a return value. The code and message are handed on with
// the state, so the base can treat a confirmed, a rejected and an unknown save differently.
// Exceptions are not caught here.
TfrmCadastroEnderecoAba::TDesfecho TfrmTransportadoraCadastro::GravarRegistro(
    const QString& RazaoSocial) {
    TResultadoGravacaoTransportadora r;
    GravarTransportadora(Sessao(), RazaoSocial, r);
    return {ConfirmacaoDe(r), r.Codigo, r.Mensagem};
}

}  // namespace registrations

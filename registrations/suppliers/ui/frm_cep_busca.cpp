/*
 * Search dialog that finds a postal code from a state, a municipality and part of a street name.
 * Choosing a state loads its municipalities from the database, and the search then passes the
 * three terms to a lookup service and copies the addresses into the memory table Dados, which
 * feeds the grid. Confirming a row copies it into FRetorno for the caller. Changing a term by hand
 * closes the rows found with the old ones. FAtualizando is shared by the routines that refill the
 * lists and the signal handlers, so that filling a list is not taken for a user's choice.
 */
#include "registrations/suppliers/ui/frm_cep_busca.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/texto.h"
#include "platform/ui/grade_dados.h"
#include "registrations/suppliers/core/servicos_endereco_fornecedor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace registrations {

using framework::TMensagemControl;
using platform::db::FieldType;

namespace {

// Each item carries its trimmed text both as label and as data, since the handlers read
// currentData. A combo box selects the first item added to it when empty, so the index goes back
// to -1: currentData then gives an empty string, which the handlers take as "nothing chosen".
void PreencherLista(QComboBox* Lista, const platform::db::MemoryTable& Tabela, int Coluna) {
    Lista->clear();
    for (int i = 0; i < Tabela.RecordCount(); ++i) {
        const QString t = Tabela.ValueAt(i, Coluna).toString().trimmed();
        Lista->addItem(t, t);
    }
    Lista->setCurrentIndex(-1);
}

// False for a null widget or one that is not a combo box, so the street editor can be passed too.
bool ListaAberta(QWidget* w) {
    auto* lista = qobject_cast<QComboBox*>(w);
    return lista && lista->view() && lista->view()->isVisible();
}

}  // namespace

TfrmCEPBusca::TfrmCEPBusca(QWidget* parent) : framework::TfrmBasicaBusca(parent) {
    setObjectName(QStringLiteral("frmCEPBusca"));
    setWindowTitle(kTituloBuscarLogradouro);
    lbDescTela->setText(QStringLiteral("Procurar por CEP"));
    SetTudoMaisculo(true);

    auto* grupo = new QGroupBox(QStringLiteral("Buscar por logradouro"), pnCorpo);
    auto* g = new QGridLayout(grupo);
    edtUF = new QComboBox(grupo);
    edtUF->setObjectName(QStringLiteral("edtUF"));
    edtMunicipio = new QComboBox(grupo);
    edtMunicipio->setObjectName(QStringLiteral("edtMunicipio"));
    // Stays disabled until a chosen state has brought at least one municipality.
    edtMunicipio->setEnabled(false);
    edtMunicipio->setMinimumContentsLength(25);
    edtLogradouro = new QLineEdit(grupo);
    edtLogradouro->setObjectName(QStringLiteral("edtLogradouro"));
    edtLogradouro->setMaxLength(60);
    edtLogradouro->setPlaceholderText(QStringLiteral("Digite parte do logradouro"));
    btnConsultarLogradouro = new QPushButton(QStringLiteral("Pesquisar"), grupo);
    btnConsultarLogradouro->setObjectName(QStringLiteral("btnConsultarLogradouro"));
    // Keeps a dialog from pressing this button by itself on Enter; FormKeyDown decides what Enter
    // does in each editor.
    btnConsultarLogradouro->setAutoDefault(false);
    auto rotulo = [grupo](const QString& texto, QWidget* editor) {
        auto* r = new QLabel(texto, grupo);
        // The buddy is what makes the "&" shortcut in the caption move the focus to the editor.
        r->setBuddy(editor);
        return r;
    };
    g->addWidget(rotulo(QStringLiteral("&UF *"), edtUF), 0, 0);
    g->addWidget(rotulo(QString::fromUtf8("&Município *"), edtMunicipio), 0, 1);
    g->addWidget(rotulo(QStringLiteral("&Logradouro *"), edtLogradouro), 0, 2);
    g->addWidget(edtUF, 1, 0);
    g->addWidget(edtMunicipio, 1, 1);
    g->addWidget(edtLogradouro, 1, 2);
    g->addWidget(btnConsultarLogradouro, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 2);
    auto* nota = new QLabel(QString::fromUtf8("* Campos obrigatórios"), pnCorpo);
    // Positions 0 and 1 put the criteria and the note above what the base form already placed in
    // pnCorpo, whose layout has to be a QVBoxLayout.
    auto* corpo = qobject_cast<QVBoxLayout*>(pnCorpo->layout());
    corpo->insertWidget(0, grupo);
    corpo->insertWidget(1, nota);

    // The grid shows the postal code with its mask; the address keeps its 8 digits.
    gridDados->DefinirColunas({{"CEP_EXIBICAO", QStringLiteral("Cep"), 90},
                               {"LOGRADOURO", QString::fromUtf8("Endereço"), 330},
                               {"BAIRRO", QStringLiteral("Bairro"), 200}});
    resize(720, 480);

    // The signal also fires when code clears or refills the list, hence the test of FAtualizando
    // here and in the next connection.
    connect(edtUF, &QComboBox::currentIndexChanged, this, [this] {
        if (!FAtualizando)
            edtUFPropertiesEditValueChanged();
    });
    connect(edtMunicipio, &QComboBox::currentIndexChanged, this, [this] {
        if (!FAtualizando)
            TermoAlterado();
    });
    // Needs no such test: even the clearing in showEvent should close rows found with the old
    // text.
    connect(edtLogradouro, &QLineEdit::textChanged, this, [this] { TermoAlterado(); });
    connect(btnConsultarLogradouro, &QPushButton::clicked, this,
            [this] { btnConsultarLogradouroClick(); });
}

TfrmCEPBusca::~TfrmCEPBusca() = default;

// The service is kept in a member because the lookup is built on a reference to it and is used
// long after this call returns.
std::unique_ptr<IConsultaLogradouro> TfrmCEPBusca::CriarConsultaLogradouro() {
    FServico = NovoServicoCEP();
    return std::make_unique<TConsultaLogradouroFx>(*FServico);
}

void TfrmCEPBusca::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaBusca::showEvent(evento);
    // Created on the first showing and reused on later ones.
    if (!FConsulta)
        FConsulta = CriarConsultaLogradouro();
    edtLogradouro->clear();
    // An address from an earlier showing must not remain when this one is closed without
    // confirming.
    FRetorno = {};
    try {
        if (!FConexao)
            FConexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
        platform::db::Query q(*FConexao);
        q.Open(QStringLiteral("select UF_IDUF from TBUF order by UF_IDUF"));
        // The rows are copied to memory, so the query and the connection can be closed before the
        // list is filled.
        UFs.CopyFrom(q);
        q.Close();
        FConexao->Close();
        FAtualizando = true;
        PreencherLista(edtUF, UFs, 0);
        FAtualizando = false;
    } catch (const std::exception& e) {
        FAtualizando = false;
        FConexao->Close();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    edtUF->setFocus();
}

void TfrmCEPBusca::FecharResultado() {
    Dados.Close();
    DadosAlterados();
}

// Rows on screen belong to the terms they were searched with, so a changed municipality or street
// closes them. With no result open there is nothing to refresh.
void TfrmCEPBusca::TermoAlterado() {
    if (Dados.Active())
        FecharResultado();
}

// Rebuilds everything that depends on the state: the result and the old municipalities go first,
// so clearing the state leaves an empty, disabled list.
void TfrmCEPBusca::edtUFPropertiesEditValueChanged() {
    FecharResultado();
    FAtualizando = true;
    edtMunicipio->clear();
    edtMunicipio->setEnabled(false);
    Municipios.Close();
    FAtualizando = false;
    const QString uf = edtUF->currentData().toString();
    if (uf.isEmpty())
        return;
    try {
        if (!FConexao)
            FConexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
        platform::db::Query q(*FConexao);
        q.Open(QStringLiteral("select CID_CODIBGE, CID_DESCRICAO\n"
                              "from TBCIDADE\n"
                              "where CID_UF = :UF\n"
                              "order by CID_DESCRICAO collate PT_BR"),
               {uf});
        Municipios.CopyFrom(q);
        q.Close();
        FConexao->Close();
    } catch (const std::exception& e) {
        Municipios.Close();
        FConexao->Close();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    FAtualizando = true;
    PreencherLista(edtMunicipio, Municipios, 1);
    FAtualizando = false;
    // A state without municipalities leaves the list disabled, and the search then stops at its
    // municipality check.
    edtMunicipio->setEnabled(edtMunicipio->count() > 0);
}

// The fields are defined once, on the first search; later searches only close and reopen the
// table. Their order is the order of the values appended in btnConsultarLogradouroClick, and their
// sizes match the cuts made there, so both places change together.
void TfrmCEPBusca::PrepararResultado() {
    if (Dados.FieldCount() == 0) {
        const std::tuple<const char*, int, FieldType> campos[] = {
            {"CEP", 8, FieldType::VarChar},          {"LOGRADOURO", 100, FieldType::VarChar},
            {"BAIRRO", 60, FieldType::VarChar},      {"CIDADE", 60, FieldType::VarChar},
            {"UF", 2, FieldType::VarChar},           {"CODIGO_IBGE", 0, FieldType::Integer},
            {"CEP_EXIBICAO", 10, FieldType::VarChar}};
        for (const auto& [nome, tamanho, tipo] : campos) {
            platform::db::MemoryField f;
            f.name = QString::fromLatin1(nome);
            f.size = tamanho;
            f.type = tipo;
            f.readOnly = true;
            if (f.name == QLatin1String("CODIGO_IBGE"))
                f.displayName = QStringLiteral("Cód.IBGE");
            Dados.AddField(f);
        }
    }
    Dados.Close();
    Dados.Open();
}

void TfrmCEPBusca::btnConsultarLogradouroClick() {
    const QString uf = edtUF->currentData().toString();
    if (uf.isEmpty()) {
        TMensagemControl::ShowAviso(kTituloBuscarLogradouro, QStringLiteral("Informe a UF."));
        edtUF->setFocus();
        return;
    }
    const QString cidade = edtMunicipio->currentData().toString();
    if (cidade.isEmpty()) {
        TMensagemControl::ShowAviso(kTituloBuscarLogradouro,
                                    QString::fromUtf8("Selecione o município."));
        // A disabled list cannot take the focus.
        if (edtMunicipio->isEnabled())
            edtMunicipio->setFocus();
        return;
    }
    const QString rua = edtLogradouro->text().trimmed();
    if (rua.isEmpty()) {
        TMensagemControl::ShowAviso(kTituloBuscarLogradouro,
                                    QString::fromUtf8("Informe parte do endereço."));
        edtLogradouro->setFocus();
        return;
    }
    try {
        QVector<TEndereco> enderecos;
        TMensagemControl::ShowAguardar(QStringLiteral("Aguarde consultando webservice do CEP."));
        try {
            enderecos = FConsulta->Buscar(uf, cidade, rua);
        } catch (...) {
            // The waiting message is closed before the error goes on to the outer handler, which
            // shows its own message.
            TMensagemControl::FecharAguardar();
            throw;
        }
        TMensagemControl::FecharAguardar();
        PrepararResultado();
        // Texts are cut to the column sizes: a street of 120 characters keeps its first 100. An
        // empty postal code gets an empty display text instead of going through the mask.
        for (const TEndereco& e : enderecos)
            Dados.Append({e.Cep.left(8), e.Logradouro.left(100), e.Bairro.left(60),
                          e.Cidade.left(60), e.UnidadeFederativa.left(2), e.CodigoIBGE,
                          e.Cep.isEmpty() ? QString() : platform::fxutil::FormatarCEP(e.Cep)});
        Dados.First();
        DadosAlterados();
        gridDados->Ordenar(1);
    } catch (const std::exception& e) {
        // Also drops rows already appended when the failure came halfway through the loop.
        FecharResultado();
        edtLogradouro->setFocus();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    if (!Dados.IsEmpty()) {
        gridDados->Visao()->setFocus();
    } else {
        edtLogradouro->setFocus();
        TMensagemControl::ShowInformacao(
            kTituloBuscarLogradouro,
            QString::fromUtf8("Não foram encontrados logradouros que atendam estas condições."));
    }
}

// Fills FRetorno before the base class carries on with the confirmation, so the address is
// complete by then. The postal code comes from CEP, not from the masked CEP_EXIBICAO shown in the
// grid. Without a selected row nothing is confirmed.
void TfrmCEPBusca::btConfirmaClick() {
    if (!TemRegistroSelecionado())
        return;
    using platform::fxutil::NormalizarTexto;
    FRetorno.Cep = Dados.Value(QStringLiteral("CEP")).toString();
    FRetorno.Logradouro = NormalizarTexto(Dados.Value(QStringLiteral("LOGRADOURO")).toString());
    FRetorno.Bairro = NormalizarTexto(Dados.Value(QStringLiteral("BAIRRO")).toString());
    FRetorno.Cidade = NormalizarTexto(Dados.Value(QStringLiteral("CIDADE")).toString());
    FRetorno.UnidadeFederativa = Dados.Value(QStringLiteral("UF")).toString();
    FRetorno.CodigoIBGE = Dados.Value(QStringLiteral("CODIGO_IBGE")).toInt();
    framework::TfrmBasicaBusca::btConfirmaClick();
}

// Makes Enter walk through the criteria: state, municipality, street, then the search. A list
// still lacking what the next step needs opens instead: Enter on the state while the
// municipalities are disabled drops down the state list. Other keys, and Enter outside these three
// editors, go to the base form.
bool TfrmCEPBusca::FormKeyDown(QKeyEvent& tecla) {
    if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter)
        return framework::TfrmBasicaBusca::FormKeyDown(tecla);
    QWidget* foco = focusWidget();
    if (foco != edtUF && foco != edtMunicipio && foco != edtLogradouro)
        return framework::TfrmBasicaBusca::FormKeyDown(tecla);
    // With the list dropped down, Enter has to reach it to pick the highlighted item, so the key
    // is reported as not handled.
    if (ListaAberta(foco))
        return false;
    if (foco == edtUF) {
        if (edtMunicipio->isEnabled())
            edtMunicipio->setFocus();
        else
            edtUF->showPopup();
    } else if (foco == edtMunicipio) {
        if (!edtMunicipio->currentData().toString().isEmpty())
            edtLogradouro->setFocus();
        else
            edtMunicipio->showPopup();
    } else {
        btnConsultarLogradouroClick();
    }
    return true;
}

}  // namespace registrations

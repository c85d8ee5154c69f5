/*
 * Defines the supplier list window on top of a shared list base. The constructor sets the grid
 * columns and how a document number is shown, Abrir describes the searchable fields, and
 * CarregarLista supplies the rows. When the base reports a change, ListaAlterada raises a version
 * counter; selectors compare that counter with the one they loaded to know they are out of date.
 */
#include "registrations/suppliers/ui/frm_fornecedor_manutencao.h"

#include "framework/cadastro/core/versao_lista_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/fxutil/formatadores.h"
#include "platform/net/cep_service.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "registrations/suppliers/core/consulta_endereco_fornecedor.h"
#include "registrations/suppliers/core/servicos_endereco_fornecedor.h"
#include "registrations/suppliers/store/consultas_fornecedor.h"

#include <QLabel>

namespace registrations {

namespace {

// One constant serves as the key for both reading and raising the version, and is also given to
// the base class. With two different spellings a reader would watch a counter that nobody raises.
const QString kRegistroFornecedores = QStringLiteral("Fornecedores");

}  // namespace

std::uint64_t VersaoListaFornecedores() {
    return framework::VersaoListaCadastro(kRegistroFornecedores);
}

std::uint64_t IncrementarVersaoListaFornecedores() {
    return framework::IncrementarVersaoListaCadastro(kRegistroFornecedores);
}

// The braces give the base the list name, the key column, the deletion question and the text for a
// supplier that is gone.
TfrmFornecedorManutencao::TfrmFornecedorManutencao(QWidget* parent)
    : TfrmListaCadastroEndereco(parent,
                                {kRegistroFornecedores, QStringLiteral("FOR_IDFORNECEDOR"),
                                 QStringLiteral("Excluir o fornecedor e seus telefones?"),
                                 QString::fromUtf8("O fornecedor já não está disponível.")}) {
    setObjectName(QStringLiteral("frmFornecedorManutencao"));
    setWindowTitle(QStringLiteral("Fornecedores"));
    // Column positions follow this order, so FOR_CNPJCPF is column 3 counting from zero; the tests
    // read cells by these positions.
    gridDados->DefinirColunas({{"FOR_IDFORNECEDOR", QString::fromUtf8("Código"), 70},
                               {"FOR_RAZAOSOCIAL", QString::fromUtf8("Razão social"), 260},
                               {"FOR_NOMEFANTASIA", QStringLiteral("Nome fantasia"), 180},
                               {"FOR_CNPJCPF", QStringLiteral("CNPJ/CPF"), 130},
                               {"FOR_FONE", QStringLiteral("Telefone"), 110},
                               {"FOR_CONTATO", QStringLiteral("Contato"), 140},
                               {"FOR_ENDERECO", QString::fromUtf8("Endereço"), 220},
                               {"FOR_ENDNUMERO", QString::fromUtf8("Número"), 70}});
    // The CPF or CNPJ punctuated as documents are read; the search still takes the digits.
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& Valor) {
        // An empty string means the column keeps its ordinary text. The field index is compared
        // against the list's own table, whose field order need not match the grid's.
        if (Valor.isNull() || Campo != Lista.FieldIndex(QStringLiteral("FOR_CNPJCPF")))
            return QString();
        // Changes just what is displayed: 52998224725 reads 529.982.247-25, while the row keeps
        // the digits that the search compares.
        return platform::fxutil::FormatarCPFouCNPJ(Valor.toString().trimmed());
    });
}

void TfrmFornecedorManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                     bool PodeExportar) {
    using framework::TCampoBusca;
    using framework::TModoBusca;
    // The code must match exactly, so searching 12 does not bring up 112; the other fields match
    // on any part of the text.
    AbrirLista(
        Permissoes, PodeExportar, QStringLiteral("Fornecedores"),
        QString::fromUtf8("Buscar por código, razão social ou CNPJ/CPF"),
        {TCampoBusca::Criar(QStringLiteral("FOR_IDFORNECEDOR"), QString::fromUtf8("Código"),
                            TModoBusca::bmInteiroExato, QString(), true)
             .EmDestaque(),
         TCampoBusca::Criar(QStringLiteral("FOR_RAZAOSOCIAL"), QString::fromUtf8("Razão social"),
                            TModoBusca::bmContem, QString(), true)
             .EmDestaque(),
         TCampoBusca::Criar(QStringLiteral("FOR_CNPJCPF"), QStringLiteral("CNPJ/CPF"),
                            TModoBusca::bmContem, QString(), true),
         TCampoBusca::Criar(QStringLiteral("FOR_NOMEFANTASIA"), QStringLiteral("Nome fantasia"),
                            TModoBusca::bmContem, QString(), true),
         TCampoBusca::Criar(QStringLiteral("FOR_ENDERECO"), QString::fromUtf8("Endereço"),
                            TModoBusca::bmContem, QString(), true)});
}

QString TfrmFornecedorManutencao::Estado() const {
    return lbStatusMensagem->text();
}

void TfrmFornecedorManutencao::CarregarLista(platform::db::Connection& Conexao,
                                             platform::db::MemoryTable& Destino) {
    CarregarListaFornecedores(Conexao, Destino);
}

// Called for a changed list; one call raises the version by one, and the returned number is not
// needed here.
void TfrmFornecedorManutencao::ListaAlterada() {
    IncrementarVersaoListaFornecedores();
}

}  // namespace registrations

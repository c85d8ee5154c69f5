#pragma once

#include <QString>
#include <QVector>
#include <functional>

namespace serviceorders {

// The three modes of the workshop order editor.
enum class TModoFichaOSMecanica { Nova, Edicao, Consulta };

// A number below 1 is a new order; a loaded order other than open ("A") is only viewed.
TModoFichaOSMecanica ModoFichaOSMecanica(int Codigo, const QString& Situacao);
// "Nova ordem de serviço", "Editar ordem de serviço", "Consultar ordem de serviço".
QString TituloFichaOSMecanica(TModoFichaOSMecanica Modo);

// The requisition field takes Backspace, Enter, Esc, the digits and the capital letters A to
// Z; every other character is discarded.
bool CaracterRequisicaoAceito(QChar Caracter);
// The plate as the order stores it: every "-" removed.
QString PlacaSemHifen(const QString& Placa);

namespace mensagens_ficha_os_mecanica {
inline const QString kInformeProduto = QString::fromUtf8("Informe o Código do produto!");
inline const QString kProdutoNaoEncontrado = QString::fromUtf8("Código do Produto não encontrado!");
inline const QString kProdutoDesativado =
    QString::fromUtf8("O Produto digitado se encontra desativado!");
inline const QString kPlacaNaoCadastrada =
    QString::fromUtf8("Ocorreu o seguinte erro:\r\rA placa digitada não se encontra cadastrada.");
inline const QString kNaoEncontrada = QString::fromUtf8("A ordem de serviço não foi encontrada.");
inline const QString kPreenchaObrigatorios = QString::fromUtf8("Preencha os campos obrigatórios:");
inline const QString kClienteRestricao =
    QString::fromUtf8("Este cliente está com restrição no cadastro.");
inline const QString kTituloOrdem = QString::fromUtf8("Ordem de serviço");
inline const QString kPrefixoVeiculo = QString::fromUtf8("Não foi possível atualizar o veículo. ");
inline const QString kPrefixoClientes =
    QString::fromUtf8("Não foi possível atualizar a lista de clientes. ");
inline const QString kPrefixoMecanicos =
    QString::fromUtf8("Não foi possível atualizar a lista de mecânicos. ");
inline const QString kPrefixoProdutos =
    QString::fromUtf8("Não foi possível atualizar a lista de produtos. ");
}  // namespace mensagens_ficha_os_mecanica

// The reads the product check of an item line uses (the kind of the section is theirs).
struct TLeiturasProdutoOSMecanica {
    // The codes a typed reference names.
    std::function<QVector<int>(const QString& Texto)> Procurar;
    // The search limited to the codes: true with the chosen one.
    std::function<bool(const QVector<int>& Codigos, int& Codigo)> Selecionar;
    // True when the product exists, with its description and whether it is active.
    std::function<bool(int Codigo, QString& Descricao, bool& Ativo)> LerDescricao;
};

// The outcome of the check: valid with the product's code and description, else the error.
struct TValidacaoProdutoOSMecanica {
    bool Valido = false;
    int Codigo = 0;
    QString Descricao;
    QString Erro;
};

// The product typed into an item line: empty, not found, one match, several (the search
// limited to them; cancelled: not found), inactive or valid.
TValidacaoProdutoOSMecanica ValidarProdutoOSMecanica(const QString& Texto,
                                                     const TLeiturasProdutoOSMecanica& Leituras);

}  // namespace serviceorders

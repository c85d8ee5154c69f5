/*
 * Holds the rules of the workshop order draft: its starting values, the names and tables of its
 * sections, its required fields and its equality. The section loops follow kCategoriasOSMecanica,
 * so messages and comparisons go through the sections in one fixed order. The functions only read
 * their arguments and return new values.
 */
#include "serviceorders/workshop/core/rascunho_os_mecanica.h"

#include <tuple>

namespace serviceorders {

QString NomeCategoriaOSMecanica(TCategoriaItemOSMecanica Categoria) {
    switch (Categoria) {
        case TCategoriaItemOSMecanica::Mercadoria:
            return QStringLiteral("Mercadorias");
        case TCategoriaItemOSMecanica::Servico:
            return QStringLiteral("Serviços");
        case TCategoriaItemOSMecanica::MercadoriaTerceiro:
            return QStringLiteral("Mercadorias de terceiros");
        case TCategoriaItemOSMecanica::ServicoTerceiro:
            // The last category leaves the switch and takes the final return, which gives the
            // function a result on every path.
            break;
    }
    return QStringLiteral("Serviços de terceiros");
}

QString TabelaCategoriaOSMecanica(TCategoriaItemOSMecanica Categoria) {
    switch (Categoria) {
        case TCategoriaItemOSMecanica::Mercadoria:
            return QStringLiteral("TB_OSITEM");
        case TCategoriaItemOSMecanica::Servico:
            return QStringLiteral("TB_OSSERVICO");
        case TCategoriaItemOSMecanica::MercadoriaTerceiro:
            return QStringLiteral("TB_OSITEMTERCEIRO");
        case TCategoriaItemOSMecanica::ServicoTerceiro:
            // Same shape as the name lookup: the fourth category is answered by the return after
            // the switch.
            break;
    }
    return QStringLiteral("TB_OSSERVICOTERCEIRO");
}

bool CategoriaMercadoria(TCategoriaItemOSMecanica Categoria) {
    return Categoria == TCategoriaItemOSMecanica::Mercadoria ||
           Categoria == TCategoriaItemOSMecanica::MercadoriaTerceiro;
}

TItemOSMecanica NovoItemOSMecanica() {
    TItemOSMecanica i;
    i.Quantidade = Currency::FromInt(1);
    return i;
}

// Code, client and status stay at their defaults, so a new draft does not pass ValidarOSMecanica
// until at least the client, the requisition and the plate are filled in.
TRascunhoOSMecanica NovaOSMecanica(TDateTime Momento) {
    TRascunhoOSMecanica o;
    o.Entrada = Momento;
    o.Cadastro = Momento;
    return o;
}

// Collects every pending field instead of stopping at the first; the caller decides what to do
// with the list.
QStringList ValidarOSMecanica(const TRascunhoOSMecanica& Dados) {
    QStringList p;
    if (Dados.Requisicao.trimmed().isEmpty())
        p << QStringLiteral("Número da requisição");
    if (Dados.Cliente < 1)
        p << QStringLiteral("Cliente");
    // A date-time of 0 is the draft's default and counts as not filled in.
    if (Dados.Entrada <= 0)
        p << QStringLiteral("Data de entrada");
    if (Dados.Cadastro <= 0)
        p << QStringLiteral("Data de cadastro");
    if (Dados.Veiculo.Placa.trimmed().isEmpty())
        p << QStringLiteral("Placa do veículo");
    for (TCategoriaItemOSMecanica c : kCategoriasOSMecanica) {
        const QList<TItemOSMecanica>& linhas = Dados.Secao(c);
        // Lines are numbered from 1 for the reader: index 1 of the goods without a unit gives
        // "Mercadorias, linha 2: unidade".
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (linhas[i].Produto < 1)
                p << QStringLiteral("%1, linha %2: produto ou serviço")
                         .arg(NomeCategoriaOSMecanica(c))
                         .arg(i + 1);
            // Only the workshop's own services may go without a unit; third-party services need
            // one.
            if (c != TCategoriaItemOSMecanica::Servico && linhas[i].Unidade.trimmed().isEmpty())
                p << QStringLiteral("%1, linha %2: unidade")
                         .arg(NomeCategoriaOSMecanica(c))
                         .arg(i + 1);
        }
    }
    return p;
}

bool MesmoCabecalhoOSMecanica(const TRascunhoOSMecanica& A, const TRascunhoOSMecanica& B) {
    // Both lists must name the same fields in the same order. A field added to the draft but not
    // here would change without the comparison noticing. The item sections are left to
    // MesmaOSMecanica.
    return std::tie(A.Codigo, A.Cliente, A.Mecanico, A.Requisicao, A.Situacao, A.Observacao,
                    A.Entrada, A.Cadastro, A.Entrega, A.Fechamento, A.Veiculo.Placa,
                    A.Veiculo.Quilometragem, A.Veiculo.Combustivel) ==
           std::tie(B.Codigo, B.Cliente, B.Mecanico, B.Requisicao, B.Situacao, B.Observacao,
                    B.Entrada, B.Cadastro, B.Entrega, B.Fechamento, B.Veiculo.Placa,
                    B.Veiculo.Quilometragem, B.Veiculo.Combustivel);
}

bool MesmoItemOSMecanica(const TItemOSMecanica& A, const TItemOSMecanica& B) {
    return std::tie(A.Produto, A.Unidade, A.Quantidade, A.ValorUnitario) ==
           std::tie(B.Produto, B.Unidade, B.Quantidade, B.ValorUnitario);
}

bool MesmaOSMecanica(const TRascunhoOSMecanica& A, const TRascunhoOSMecanica& B) {
    if (!MesmoCabecalhoOSMecanica(A, B))
        return false;
    for (TCategoriaItemOSMecanica c : kCategoriasOSMecanica) {
        const QList<TItemOSMecanica>& a = A.Secao(c);
        const QList<TItemOSMecanica>& b = B.Secao(c);
        // Equal sizes are checked first, so the index taken from a is also valid in b.
        if (a.size() != b.size())
            return false;
        // Lines are compared by position: the same lines in another order make a different order.
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!MesmoItemOSMecanica(a[i], b[i]))
                return false;
        }
    }
    return true;
}

}  // namespace serviceorders

#pragma once

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

#include <QList>
#include <QString>

namespace serviceorders {

using platform::base::Currency;
using platform::base::TDateTime;

// A product line (key ID_PRODUTO). Total and Desconto are what was stored; the writer
// recomputes both from the other fields.
struct TProdutoOSGeral {
    int Codigo = 0;
    QString Unidade;
    int Usuario = 0;
    Currency Quantidade;
    Currency ValorUnitario;
    Currency Total;
    QString TipoDesconto;  // "V" a value; any other text a percentage
    Currency TaxaDesconto;
    Currency Desconto;
};

// A service line (key ID_PRODUTO).
struct TServicoOSGeral {
    int Codigo = 0;
    QString Unidade;
    int Usuario = 0;
    Currency Quantidade;
    Currency ValorUnitario;
    Currency Total;
};

// A customer object left for service (key ID_CLIENTE_OBJETO). Descricao comes from the
// object's register and is never written nor compared.
struct TObjetoOSGeral {
    int Codigo = 0;
    int UsuarioEntrega = 0;
    QString Descricao;
    QString Problema;
    QString Observacao;
    QString ObservacaoEntrega;
    TDateTime Garantia = 0;
    TDateTime Revisao = 0;
    TDateTime Entrega = 0;
    TDateTime Entrada = 0;
    TDateTime PrevisaoEntrega = 0;
};

// A billing installment (key ID_DUPLICATA); linked once Titulo names its receivable.
struct TDuplicataOSGeral {
    int Codigo = 0;
    int Condicao = 0;
    int Usuario = 0;
    QString Numero;
    QString AVista;
    QString Situacao;
    QString Agrupa;
    TDateTime Vencimento = 0;
    TDateTime Liquidacao = 0;
    Currency Valor;
    Currency BaseComissao;
    qint64 Titulo = 0;
};

// A card installment (key ID_PARCELA); linked once Controle names its card receivable.
struct TCartaoOSGeral {
    int Codigo = 0;
    int Cartao = 0;
    TDateTime Emissao = 0;
    TDateTime Hora = 0;  // a time of day
    TDateTime Vencimento = 0;
    QString NSU;
    QString Autorizacao;
    Currency Valor;
    Currency BaseComissao;
    qint64 Controle = 0;
};

// A cheque (key ID_PARCELA); linked once Recebimento names its received cheque.
struct TChequeOSGeral {
    int Codigo = 0;
    int Banco = 0;
    QString Agencia;
    QString Conta;
    QString Numero;
    TDateTime Vencimento = 0;
    Currency Valor;
    QString Observacao;
    qint64 Recebimento = 0;
};

// A travel leg of the technician (key DT_INICIO, the exact start).
struct TDeslocamentoOSGeral {
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
    int KmInicio = 0;
    int KmFim = 0;  // 0 while the leg is open
    QString Placa;
};

// Situations of a general order.
inline const QString kSituacaoAberta = QStringLiteral("A");
inline const QString kSituacaoFechada = QStringLiteral("F");
inline const QString kSituacaoCancelada = QStringLiteral("C");
inline const QString kSituacaoEntregue = QStringLiteral("E");

// One general service order with its seven kinds of detail rows (value semantics).
struct TRascunhoOSGeral {
    int Codigo = 0;
    int Cliente = 0;
    int Atendente = 0;
    int Tecnico = 0;
    int Condicao = 0;
    QString Situacao;
    QString APrazo;
    QString Observacao;
    TDateTime Cadastro = 0;
    TDateTime Entrada = 0;
    TDateTime Fechamento = 0;
    TDateTime Entrega = 0;
    TDateTime Cancelamento = 0;
    int UsuarioCancelamento = 0;
    QList<TProdutoOSGeral> Produtos;
    QList<TServicoOSGeral> Servicos;
    QList<TObjetoOSGeral> Objetos;
    QList<TDuplicataOSGeral> Duplicatas;
    QList<TCartaoOSGeral> Cartoes;
    QList<TChequeOSGeral> Cheques;
    QList<TDeslocamentoOSGeral> Deslocamentos;
};

// A new order created at the moment given: open ("A"), paid on the spot ("N"), created and
// entered at that moment, everything else empty.
TRascunhoOSGeral NovoRascunhoOSGeral(TDateTime Momento);

// Exact equality, field by field (dates without tolerance); an object's Descricao is not
// compared.
bool ProdutosOSGeralIguais(const TProdutoOSGeral& A, const TProdutoOSGeral& B);
bool ServicosOSGeralIguais(const TServicoOSGeral& A, const TServicoOSGeral& B);
bool ObjetosOSGeralIguais(const TObjetoOSGeral& A, const TObjetoOSGeral& B);
bool DuplicatasOSGeralIguais(const TDuplicataOSGeral& A, const TDuplicataOSGeral& B);
bool CartoesOSGeralIguais(const TCartaoOSGeral& A, const TCartaoOSGeral& B);
bool ChequesOSGeralIguais(const TChequeOSGeral& A, const TChequeOSGeral& B);
bool DeslocamentosOSGeralIguais(const TDeslocamentoOSGeral& A, const TDeslocamentoOSGeral& B);
// The fourteen head fields and the seven arrays (same length, equal element by element).
bool RascunhosOSGeralIguais(const TRascunhoOSGeral& A, const TRascunhoOSGeral& B);

}  // namespace serviceorders

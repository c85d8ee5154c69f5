#pragma once

#include <QString>
#include <QVector>

#include "analytics/analyses/core/detalhe_analise.h"
#include "platform/base/currency.h"

namespace analytics {

struct TCampoDocumentoOrigemAnalise {
    QString Rotulo;
    QString Valor;  // already formatted
    bool operator==(const TCampoDocumentoOrigemAnalise&) const = default;
};

struct TItemDocumentoOrigemAnalise {
    qint64 Item = 0;
    qint64 Produto = 0;
    QString Descricao;
    QString Unidade;
    QString Situacao;
    platform::base::Currency Quantidade;
    platform::base::Currency Unitario;
    platform::base::Currency Desconto;
    platform::base::Currency Total;
};

// A source document as it is now.
struct TDocumentoOrigemAnalise {
    TChaveDocumentoAnalise Chave;
    QString Empresa;
    QString Titulo;
    QString Contexto;
    TDateTime ConsultadoEm = 0;
    QVector<TCampoDocumentoOrigemAnalise> Campos;
    QVector<TItemDocumentoOrigemAnalise> Itens;
};

// The kinds of source document by number: "CP", "VD", "NF", "Receber", "Pagar", "PRODUTO".
QStringList OrigensDocumentoAnalise();
// Their titles: "Cupom do PDV", "Venda de retaguarda", "Nota fiscal de saída", "Conta a
// receber", "Conta a pagar", "Produto".
QStringList TitulosOrigemAnalise();

// The kind number of a key; EArgumentoAnalise "A origem exige código positivo e série
// válida.", "Origem de documento desconhecida." or "Essa origem não utiliza série.".
int TipoOrigemAnalise(const TChaveDocumentoAnalise& Chave);

// The kind number when the user may open that document from an analysis of that dataset;
// else EOperacaoAnalise "Sem permissão para consultar os dados desta análise." (the dataset)
// or "Sem permissão para abrir esse documento na origem." (the kind).
int VerificarOrigemPermitida(const TPermissoesAnalise& Permissoes, const QString& Conjunto,
                             const TChaveDocumentoAnalise& Chave);

class IConsultaOrigemAnalise {
public:
    virtual ~IConsultaOrigemAnalise() = default;
    virtual void Executar(const TChaveDocumentoAnalise& Chave, bool Custos,
                          TDocumentoOrigemAnalise& Documento,
                          const TCancelamentoAnalise& Cancelado) = 0;
};

// The source-document thread's entry: the right, then the query's read.
void ConsultarOrigemAnalise(IConsultaOrigemAnalise* Consulta, const TPermissoesAnalise& Permissoes,
                            const QString& Conjunto, TDocumentoOrigemAnalise& Documento,
                            const TCancelamentoAnalise& Cancelado,
                            const TChaveDocumentoAnalise& Chave);

}  // namespace analytics

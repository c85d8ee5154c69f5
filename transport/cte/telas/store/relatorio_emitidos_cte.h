#pragma once
// The report "Relação de CT-e": the company's authorised (or only its cancelled) CT-e with
// the NF-e keys they carry, read from VW_CTE with the panel's filters, and the options the
// panel offers (states, municipalities, plates, products, recipients).

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace transport {

using platform::base::Currency;
using platform::base::TDateTime;

namespace mensagens_relatorio_cte {
inline const QString kTitulo = QString::fromUtf8("Relação de CT-e");
inline const QString kMunicipio =
    QString::fromUtf8("Selecione o município de início da prestação.");
inline const QString kPlaca = QString::fromUtf8("Selecione a placa.");
inline const QString kProduto = QString::fromUtf8("Selecione o produto predominante.");
inline const QString kDestinatario = QString::fromUtf8("Selecione o destinatário.");
inline const QString kInformeDatas = QString::fromUtf8("Informe as datas inicial e final.");
inline const QString kOrdemDatas =
    QString::fromUtf8("A data inicial deve ser anterior ou igual à final.");
inline const QString kNenhum =
    QString::fromUtf8("Nenhum CT-e encontrado para os filtros informados.");
}  // namespace mensagens_relatorio_cte

enum class TSituacaoRelatorioCTe { scEmitidos, scCancelados };

struct TFiltrosRelatorioCTe {
    TSituacaoRelatorioCTe Situacao = TSituacaoRelatorioCTe::scEmitidos;
    bool FiltrarPeriodo = false;
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
    int Municipio = 0;  // IBGE code, 0 = any
    QString Placa;      // empty = any
    QString ProdutoPredominante;
    int Destinatario = 0;  // customer code, 0 = any
};

struct TLinhaRelatorioCTe {
    int Codigo = 0;
    int Serie = 0;
    TDateTime Emissao = 0;
    Currency Valor;
    QString ChaveCTe;
    QString Placa;
    QString Motorista;
    double Quantidade = 0;
    bool TemQuantidade = false;
    QString Municipio;
    QString ChaveNFe;
    QString SituacaoDescricao;
};

struct TDadosRelatorioCTe {
    QString Empresa;
    QString Endereco;
    QString Numero;
    QString Complemento;
    QVector<TLinhaRelatorioCTe> Linhas;
};

// The report's totals: each CT-e counted once, whatever the number of its NF-e lines.
struct TTotaisRelatorioCTe {
    Currency Prestacao;
    double Toneladas = 0;
};
TTotaisRelatorioCTe TotalizarRelatorioCTe(const TDadosRelatorioCTe& Dados);

class IConsultaRelatorioCTe {
public:
    virtual ~IConsultaRelatorioCTe() = default;
    virtual TDadosRelatorioCTe Consultar(const TFiltrosRelatorioCTe& Filtros) = 0;
};

// One statement on VW_CTE whose filters are switched by flag parameters; the whole end day is
// in, the product is matched by containment with its own wildcards taken literally.
class TConsultaRelatorioCTeFireDAC : public IConsultaRelatorioCTe {
public:
    explicit TConsultaRelatorioCTeFireDAC(const QString& Definicao = framework::kDefinicaoConexao);
    TDadosRelatorioCTe Consultar(const TFiltrosRelatorioCTe& Filtros) override;

private:
    QString FDefinicao;
};

// The period checked (EArgumentException, before any query), the query, EInvalidOpException
// "Nenhum CT-e encontrado para os filtros informados." without lines.
TDadosRelatorioCTe ConsultarRelatorioCTe(IConsultaRelatorioCTe& Consulta,
                                         const TFiltrosRelatorioCTe& Filtros);

struct TUFRelatorioCTe {
    QString Sigla;
    QString Descricao;
};
struct TOpcaoIdentificadaRelatorioCTe {
    int Codigo = 0;
    QString Descricao;
};
struct TOpcoesRelatorioCTe {
    QVector<TUFRelatorioCTe> UFs;
    QStringList Placas;
    QStringList Produtos;
    QVector<TOpcaoIdentificadaRelatorioCTe> Destinatarios;
    QString UFEmpresa;
    int MunicipioEmpresa = 0;
};

class IConsultaOpcoesRelatorioCTe {
public:
    virtual ~IConsultaOpcoesRelatorioCTe() = default;
    virtual TOpcoesRelatorioCTe ConsultarOpcoes() = 0;
    virtual QVector<TOpcaoIdentificadaRelatorioCTe> ConsultarMunicipios(const QString& UF) = 0;
};

class TConsultaOpcoesRelatorioCTeFireDAC : public IConsultaOpcoesRelatorioCTe {
public:
    explicit TConsultaOpcoesRelatorioCTeFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    TOpcoesRelatorioCTe ConsultarOpcoes() override;
    QVector<TOpcaoIdentificadaRelatorioCTe> ConsultarMunicipios(const QString& UF) override;

private:
    QString FDefinicao;
};

}  // namespace transport

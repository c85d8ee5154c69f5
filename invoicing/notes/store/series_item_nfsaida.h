#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// What the item editor's two choosers read: the serial numbers of a product still in stock
// (bought through an uncancelled purchase and not sold yet) and the firearms of a product not
// yet bound to an outgoing note. Each query opens its own connection on the named definition.
namespace invoicing {

struct TNumeroSerieDisponivel {
    QString NumeroSerie;
    int NumeroNota = 0;  // the purchase note that brought it in
    QDateTime Emissao;
};

class IConsultaNumerosSerie {
public:
    virtual ~IConsultaNumerosSerie() = default;
    virtual std::vector<TNumeroSerieDisponivel> ListarDisponiveis(int CodigoProduto) = 0;
};

class TConsultaNumerosSerieFireDAC : public IConsultaNumerosSerie {
public:
    explicit TConsultaNumerosSerieFireDAC(
        const QString& definicaoConexao = QStringLiteral("DtmConn_Firebird"));
    // By serial number.
    std::vector<TNumeroSerieDisponivel> ListarDisponiveis(int CodigoProduto) override;

private:
    QString FDefinicaoConexao;
};

struct TSerieArmamento {
    int Tipo = 0;  // 0 permitted use, 1 restricted use
    QString NumeroSerie, Cano, Descricao;
};

class IConsultaSerieArmamento {
public:
    virtual ~IConsultaSerieArmamento() = default;
    virtual std::vector<TSerieArmamento> Buscar(int IdProduto, const QString& NumeroSerie) = 0;
};

class TConsultaSerieArmamentoFireDAC : public IConsultaSerieArmamento {
public:
    explicit TConsultaSerieArmamentoFireDAC(
        const QString& definicaoConexao = QStringLiteral("DtmConn_Firebird"));
    // The free firearms of the product; a search text is matched with "like" as typed (the
    // user gives the wildcards). A product below 1 raises
    // framework::EArgumentOutOfRangeException.
    std::vector<TSerieArmamento> Buscar(int IdProduto, const QString& NumeroSerie) override;

private:
    QString FDefinicaoConexao;
};

}  // namespace invoicing

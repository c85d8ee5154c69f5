#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <functional>

namespace finance {

// One instalment printed on a carnê or a duplicata, with its customer.
struct TParcelaCarneDuplicata {
    qint64 Titulo = 0;
    int Nota = 0;
    int Serie = 0;
    QString Documento;
    QDate Emissao;
    QDate Vencimento;
    QString Parcela;  // "01/03"
    platform::base::Currency Valor;
    int Cliente = 0;
    QString RazaoSocial, CNPJCPF, InscricaoEstadual, Endereco, Numero, Complemento, Bairro, Cidade,
        UF, CEP;
    qint64 CodigoVenda = 0;       // the reads here leave it 0
    bool PrimeiraAVista = false;  // the reads here leave it false
};

// The company's lines of the prints (empty when the company row is missing).
struct TEmpresaCarneDuplicata {
    QString RazaoSocial, NomeFantasia, Endereco, Numero, Complemento, Bairro, Cidade, UF, CEP, Fone,
        PracaPagamento, Condicoes, ObsCarne, CNPJCPF, InscricaoEstadual;
};

struct TDadosCarneDuplicata {
    TEmpresaCarneDuplicata Empresa;
    QVector<TParcelaCarneDuplicata> Parcelas;
};

// Reads the company and the titles of the codes given (already checked, unique, ascending).
class IConsultaCarneDuplicata {
public:
    virtual ~IConsultaCarneDuplicata() = default;
    virtual void Consultar(const QVector<qint64>& Codigos, TDadosCarneDuplicata& Dados) = 0;
};

// On the database: the titles in chunks of at most 500 codes, one parameter each, in code
// order; EInvalidOpException "Um ou mais títulos selecionados não foram localizados." when a
// title is missing. Titles of any situation are printed.
// Reads the company and the titles of one outgoing note (number and series).
class IConsultaCarneDuplicataNota {
public:
    virtual ~IConsultaCarneDuplicataNota() = default;
    virtual void ConsultarPorNota(int Numero, int Serie, TDadosCarneDuplicata& Dados) = 0;
};

// The note's titles come from VW_NFSAIDA_DUPLICATA in instalment order.
class TConsultaCarneDuplicataFireDAC : public IConsultaCarneDuplicata,
                                       public IConsultaCarneDuplicataNota {
public:
    explicit TConsultaCarneDuplicataFireDAC(const QString& Definicao = {});
    void Consultar(const QVector<qint64>& Codigos, TDadosCarneDuplicata& Dados) override;
    void ConsultarPorNota(int Numero, int Serie, TDadosCarneDuplicata& Dados) override;
    // The title queries run by the last Consultar.
    int ConsultasTitulos() const { return FConsultasTitulos; }

private:
    QString FDefinicao;
    int FConsultasTitulos = 0;
};

inline constexpr int kLoteCarneDuplicata = 500;

// The selection checked ("Selecione os títulos para imprimir.", "A seleção contém um código
// de título inválido."), its repeats dropped and sorted ascending, then read.
void ConsultarCarneDuplicataTitulos(IConsultaCarneDuplicata& Consulta,
                                    const QVector<qint64>& Selecao, TDadosCarneDuplicata& Dados);

inline const QString kMsgSelecioneNotaCarne =
    QString::fromUtf8("Selecione uma nota de saída para imprimir.");
inline const QString kMsgNotaSemTitulosCarne =
    QString::fromUtf8("A nota selecionada não possui títulos para impressão.");

// A note number below 1 refused (EArgumentOutOfRangeException), then read; a note without
// titles gives EInvalidOpException.
void ConsultarCarneDuplicataNota(IConsultaCarneDuplicataNota& Consulta, int Numero, int Serie,
                                 TDadosCarneDuplicata& Dados);

}  // namespace finance

#pragma once

#include "framework/startup/store/dtm_conn.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace transport {

// What the reference search looks for: a number (0 any), a key (empty any), the emission
// period (whole days) and whether only substitution CT-e are wanted.
struct TFiltroBuscaCTe {
    int Numero = 0;
    QString Chave;
    QDate Inicio, Fim;
    bool SomenteAnulados = false;
};

struct TRegistroBuscaCTe {
    int Numero = 0;
    int Serie = 0;
    QDate Emissao;
    QString Chave;
    QVariant Valor;  // the service total, possibly null
};

class IConsultaBuscaCTe {
public:
    virtual ~IConsultaBuscaCTe() = default;
    virtual std::vector<TRegistroBuscaCTe> Buscar(const TFiltroBuscaCTe& Filtro) = 0;
};

// The authorised CT-e of the company issued in the period, with the filter's conditions, in
// the order read.
class TConsultaBuscaCTeFireDAC : public IConsultaBuscaCTe {
public:
    explicit TConsultaBuscaCTeFireDAC(
        const QString& DefinicaoConexao = framework::kDefinicaoConexao)
        : FDefinicao(DefinicaoConexao) {}
    std::vector<TRegistroBuscaCTe> Buscar(const TFiltroBuscaCTe& Filtro) override;

private:
    QString FDefinicao;
};

}  // namespace transport

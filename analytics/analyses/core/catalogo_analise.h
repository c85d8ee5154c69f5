#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace analytics {

enum class TTipoCampoAnalise : std::uint8_t {
    tcTexto = 0,
    tcInteiro = 1,
    tcDecimal = 2,
    tcMoeda = 3,
    tcPercentual = 4,
    tcData = 5
};

struct TCampoAnalise {
    QString Codigo;
    QString Nome;
    QString Descricao;
    TTipoCampoAnalise Tipo = TTipoCampoAnalise::tcTexto;
    // What a filter compares with: the integer code of a registration key shown by name.
    TTipoCampoAnalise TipoChave = TTipoCampoAnalise::tcTexto;
    bool Agrupavel = false;
    bool Filtravel = false;
    bool Medida = false;
    bool Aditiva = false;  // its total over groups is the sum of the groups
    bool operator==(const TCampoAnalise&) const = default;
};

struct TConjuntoAnalise {
    QString Codigo;
    QString Nome;
    QString Granularidade;
    QString Referencia;
    QString Observacao;
    bool Historico = false;
    bool FiltraPeriodo = false;
    QVector<TCampoAnalise> Campos;
    bool operator==(const TConjuntoAnalise&) const = default;
};

// One field: the key type follows the code, and a field groups and filters unless it is a
// measure.
TCampoAnalise CampoAnalise(const QString& Codigo, const QString& Nome, const QString& Descricao,
                           TTipoCampoAnalise Tipo, bool Medida, bool Aditiva);

// The four datasets of version 1 of the catalogue, in the editor's order, fresh on every call.
QVector<TConjuntoAnalise> CatalogoAnalise();

bool ConjuntoPossuiCampo(const TConjuntoAnalise& Conjunto, const QString& Codigo);
// Raises EArgumentoAnalise "Campo desconhecido no conjunto %s: %s.".
TCampoAnalise CampoDoConjunto(const TConjuntoAnalise& Conjunto, const QString& Codigo);
// The dataset of that code or the "PAINEL" pseudo-dataset (the filterable fields of the four,
// first occurrence kept); else EArgumentoAnalise "Conjunto desconhecido: <code>.".
TConjuntoAnalise ConjuntoAnalise(const QString& Codigo);

// The codes of a dataset's measure fields, in order.
QStringList MedidasDoConjunto(const TConjuntoAnalise& Conjunto);

}  // namespace analytics

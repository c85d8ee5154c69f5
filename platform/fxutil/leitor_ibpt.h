#pragma once

#include "platform/base/currency.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>
#include <stdexcept>

namespace platform::fxutil {

class ErroLeituraIBPT : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The kinds of code of the published table.
enum class TTipoItemIBPT { NCM = 0, NBS = 1, LC116 = 2 };

// One line of the published approximate-tax table.
struct TItemIBPT {
    QString Codigo;  // as published, digits only
    QString Excecao;
    int Tipo = 0;
    QString Descricao;
    platform::base::Currency NacionalFederal;
    platform::base::Currency ImportadosFederal;
    platform::base::Currency Estadual;
    platform::base::Currency Municipal;
    QDate VigenciaInicio;
    QDate VigenciaFim;
    QString Chave;
    QString Versao;
    QString Fonte;
};

// The table of one state: its items and the validity, key, version and source of its first
// line (every line of a published file carries the same).
struct TTabelaIBPT {
    QDate VigenciaInicio;
    QDate VigenciaFim;
    QString Chave;
    QString Versao;
    QString Fonte;
    QVector<TItemIBPT> Itens;
};

inline constexpr qint64 kTamanhoMaximoIBPT = 32 * 1024 * 1024;

// Reads the published CSV: ";"-separated, UTF-8 with a byte-order mark or else Windows-1252,
// columns found by their header name ignoring case. Missing columns (all of them named), a
// malformed line or a file above kTamanhoMaximoIBPT raise ErroLeituraIBPT; nothing is
// returned then.
TTabelaIBPT LerTabelaIBPT(const QByteArray& Conteudo);
TTabelaIBPT LerArquivoIBPT(const QString& Caminho);

}  // namespace platform::fxutil

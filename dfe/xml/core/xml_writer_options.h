#pragma once

#include <QChar>
#include <QString>

namespace dfe {

// Options of an XML writer; every family derives its own.
class TFxXmlWriterOptions {
public:
    virtual ~TFxXmlWriterOptions() = default;

    QChar DecimalChar = QLatin1Char('.');
    bool SomenteValidar = false;  // collect warnings, create no elements
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    bool IdentarXML = false;  // read by the family writers
    bool SuprimirDecimais = false;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QString QuebraLinha = QStringLiteral(";");
};

}  // namespace dfe

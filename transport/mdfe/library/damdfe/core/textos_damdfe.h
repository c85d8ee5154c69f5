#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "transport/mdfe/library/model/core/mdfe.h"

// The texts the DAMDFE portrait layout prints, computed apart from the report bands: the
// emitter's lines, the identification boxes, the modal title and the key, the protocol memo,
// the totals, the vehicles' plates and RNTRC, the lines of the documents of one unloading
// municipality, the observation and the status lines.

namespace transport::mdfe {

// The emitter's data lines: street with district and number ("0" left out), the complement when
// there is one, municipality with UF and CEP, "CNPJ: " or "CPF: " with the IE, the phone, and
// the site and e-mail of the settings.
QStringList LinhasEmitenteDAMDFe(const Temit& emitente, const QString& site, const QString& email);

QString SerieDAMDFe(int serie);                           // "001"
QString NumeroDAMDFe(int numero);                         // "000.004.567"
QString FolhaDAMDFe(int pagina, int total);               // "01/02"
QString DataHoraDAMDFe(platform::base::TDateTime valor);  // dd/MM/yyyy HH:mm:ss, empty for 0
QString TituloModalDAMDFe(TModalMDFe modal);
// The 44 digits of the key in groups of four separated by blanks.
QString ChaveAgrupadaDAMDFe(const QString& chaveOuId);

struct TProtocoloDAMDFe {
    QString texto;
    bool contingencia = false;  // the black contingency panel, light text
};
// The memo of "Protocolo de autorização de uso".
TProtocoloDAMDFe ProtocoloDAMDFe(const TMDFe& mdfe, const QString& protocoloConfigurado);

struct TTotaisDAMDFe {
    QString qCTe, rotuloNF, qNF, rotuloPeso, peso;
};
TTotaisDAMDFe TotaisDAMDFe(const Ttot& tot);

// "ABC-1234 - SP": the plate upper case as its first three characters, "-", the next four.
QString PlacaDAMDFe(const QString& placa, const QString& uf);
// The owner's RNTRC when present, else that of infANTT (3.00 and later) or the road group's.
QString RNTRCDAMDFe(const QString& rntrcProprietario, const TMDFe& mdfe);

// One line of a band's table, its columns in order.
using TLinhaDAMDFe = QStringList;
// "Veículo": plate and RNTRC of the tractor, then of each trailer in order.
QList<TLinhaDAMDFe> VeiculosDAMDFe(const TMDFe& mdfe);
// "Condutor": the formatted CPF and the name of each driver of the tractor.
QList<TLinhaDAMDFe> CondutoresDAMDFe(const TMDFe& mdfe);
// "Vale Pedágio": payer CNPJ, supplier CNPJ and voucher number, from the road group's vouchers
// when there are any, else from those of infANTT.
QList<TLinhaDAMDFe> ValesPedagioDAMDFe(const TMDFe& mdfe);
// "Responsável pelo Seguro - " + the first insurance's party ("EMITENTE", "TOMADOR SERVICO"),
// nothing after the dash without insurance.
QString ResponsavelSeguroDAMDFe(const TMDFe& mdfe);
// Insurer's name and policy number of each insurance.
QList<TLinhaDAMDFe> SegurosDAMDFe(const TMDFe& mdfe);
// The waterway band: code and name of the vessel, then the loading and unloading terminals.
QList<TLinhaDAMDFe> TerminaisCarregamentoDAMDFe(const TMDFe& mdfe);
QList<TLinhaDAMDFe> TerminaisDescarregamentoDAMDFe(const TMDFe& mdfe);

// The lines of one unloading municipality: its name first when asked, then the entries two by
// two ("%s         %s"; kind labels padded to 14), then a line with a single blank.
QStringList LinhasDocumentosDAMDFe(const TinfMunDescargaCollectionItem& municipio,
                                   const TMDFe& mdfe, bool exibirMunicipio);

// infCpl with "&lt;BR&gt;" (any case) and the line-break marker turned into line breaks.
QString ObservacaoDAMDFe(const QString& infCpl, const QString& quebraDeLinha);

struct TMensagensDAMDFe {
    QString primeira, segunda;
};
TMensagensDAMDFe MensagensDAMDFe(const TMDFe& mdfe, bool cancelada, bool encerrado);

// "DATA / HORA DA IMPRESSÃO: " + the moment, and " - " + the user when there is one.
QString ImpressaoDAMDFe(const QDateTime& agora, const QString& usuario);

}  // namespace transport::mdfe

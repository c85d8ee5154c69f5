#pragma once

#include <QByteArray>
#include <QString>

#include "dfe/nfe/model/core/nfe.h"
#include "dfe/rtc/core/rtc_xml_reader.h"

// Reads the text of one NF-e / NFC-e into the document model: what the writer produces and what
// other issuers send (a bare NFe, nfeProc or procNFe with the protocol, layouts 2.00, 3.10 and
// 4.00, with or without namespace prefixes). It never validates: an absent element reads as
// empty, 0 or the value of the empty code; only the structural faults below raise, and a fault
// leaves the model filled up to where it happened.

namespace dfe::nfe {

class TNFeXmlReader : public TDFeRTCXmlReader {
public:
    // The model is not owned; it must outlive the reader. Null leaves the reader without one.
    explicit TNFeXmlReader(TNFe* nfe);

    TNFe* NFe() const { return nfe_; }

    // Reads Arquivo into the model; true whenever it returns. Raises EFxException with the
    // reader's own messages, the XML layer's error for a text that does not parse, and the
    // platform's conversion error for a version or date that does not convert.
    bool LerXml() override;

    // The bytes handed to the parser for a text: Latin-1 when the XML declaration names
    // ISO-8859-1 (or Latin-1), UTF-8 otherwise; the parser decodes them by the declaration.
    static QByteArray BytesDoTexto(const QString& texto);

private:
    double Versao() const { return nfe_->infNFe.Versao; }

    // Values (a missing element reads as empty, 0 or no date).
    double Decimal(const TFxXmlNode* no, const QString& tag,
                   TFxTipoCampo tipo = TFxTipoCampo::tcDe2) const;
    Currency Moeda(const TFxXmlNode* no, const QString& tag,
                   TFxTipoCampo tipo = TFxTipoCampo::tcDe2) const;
    // tcDat keeps the date, tcDatHor the clock time as written; an unparsable text raises.
    TDateTime Data(const TFxXmlNode* no, const QString& tag,
                   TFxTipoCampo tipo = TFxTipoCampo::tcDat) const;
    QDateTime DataHora(const TFxXmlNode* no, const QString& tag) const;
    TDateTime Hora(const TFxXmlNode* no, const QString& tag) const;
    QString TextoAnyNs(const TFxXmlNode* no, const QString& tag) const;
    QString Atributo(const TFxXmlNode* no, const QString& nome) const;
    QString CNPJCPF(const TFxXmlNode* no) const;

    void Ler_protNFe(const TFxXmlNode* no);
    void Ler_ide(const TFxXmlNode* no);
    void Ler_NFref(const TFxXmlNode* no);
    void Ler_emit(const TFxXmlNode* no);
    void Ler_avulsa(const TFxXmlNode* no);
    void Ler_dest(const TFxXmlNode* no);
    template <typename TLocal>
    void Ler_local(const TFxXmlNode* no, TLocal& local);
    void Ler_autXML(const TFxXmlNode* no);
    void Ler_agropecuario(const TFxXmlNode* no);
    void Ler_infNFeSupl(const TFxXmlNode* no);
    void Ler_infPAA(const TFxXmlNode* no);

    // Items.
    void Ler_det(const TFxXmlNode* no, int posicao);
    void Ler_prod(const TFxXmlNode* no, TProd& prod);
    void Ler_DI(const TFxXmlNode* no, TProd& prod);
    void Ler_veicProd(const TFxXmlNode* no, TveicProd& v);
    void Ler_comb(const TFxXmlNode* no, TComb& c);
    void Ler_identProd(const TFxXmlNode* no, TidentProd& i);
    void Ler_imposto(const TFxXmlNode* no, TDetCollectionItem& item);
    void Ler_ICMS(const TFxXmlNode* no, TICMS& icms);
    void Ler_IPI(const TFxXmlNode* no, TIPI& ipi);
    void Ler_PIS(const TFxXmlNode* no, TPIS& pis);
    void Ler_COFINS(const TFxXmlNode* no, TCOFINS& cofins);
    void Ler_ISSQN(const TFxXmlNode* no, TISSQN& issqn);

    // Groups after the items.
    void Ler_total(const TFxXmlNode* no);
    void Ler_transp(const TFxXmlNode* no);
    void Ler_cobrEPagamento(const TFxXmlNode* infNFe);
    void Ler_detPag(const TFxXmlNode* no);
    void Ler_infIntermed(const TFxXmlNode* no);
    void Ler_infAdic(const TFxXmlNode* no);
    void Ler_exporta(const TFxXmlNode* no);
    void Ler_compra(const TFxXmlNode* no);
    void Ler_cana(const TFxXmlNode* no);
    void Ler_infRespTec(const TFxXmlNode* no);

    TNFe* nfe_;
};

}  // namespace dfe::nfe

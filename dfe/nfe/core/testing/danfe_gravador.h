/*
 * Every print method goes through Anotar, which appends one entry to Chamadas and copies the
 * current print index; the PDF variants without a stream then go on to GravarPDF. That order
 * matters, because GravarPDF takes the file number from the length of Chamadas. A test sets the
 * public fields, runs the code under test against this object and reads the fields back.
 */
#pragma once

// A DANFE for the tests: it records every call (the operation and whether it got a document)
// and, when PastaPDF is set, writes a small PDF file for each PDF call and names it in
// ArquivoPDF, as the printing subsystem does.

#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include "dfe/nfe/core/danfe_report.h"

namespace dfe::nfe::testing {

class DANFEGravador : public TFxDFeDANFeReport {
public:
    QStringList Chamadas;
    QString PastaPDF;
    int Deslocamento = 0;
    // Stays -1 until a call is recorded.
    int IndiceNaUltimaChamada = -1;

    int DeslocamentoIndiceImpressao() const override { return Deslocamento; }

    void ImprimirDANFE(TNFe* nfe) override { Anotar("ImprimirDANFE", nfe); }
    void ImprimirDANFECancelado(TNFe* nfe) override { Anotar("ImprimirDANFECancelado", nfe); }
    void ImprimirDANFEResumido(TNFe* nfe) override { Anotar("ImprimirDANFEResumido", nfe); }
    void ImprimirDANFEPDF(TNFe* nfe) override {
        Anotar("ImprimirDANFEPDF", nfe);
        GravarPDF();
    }
    void ImprimirDANFEPDF(QIODevice& stream, TNFe* nfe) override {
        Anotar("ImprimirDANFEPDF(stream)", nfe);
        // The stream variants write just this header and leave ArquivoPDF as it was.
        stream.write("%PDF-1.4\n");
    }
    void ImprimirDANFEResumidoPDF(TNFe* nfe) override {
        Anotar("ImprimirDANFEResumidoPDF", nfe);
        GravarPDF();
    }
    void ImprimirDANFEResumidoPDF(QIODevice& stream, TNFe* nfe) override {
        Anotar("ImprimirDANFEResumidoPDF(stream)", nfe);
        stream.write("%PDF-1.4\n");
    }
    void ImprimirEVENTO(TNFe* nfe) override { Anotar("ImprimirEVENTO", nfe); }
    void ImprimirEVENTOPDF(TNFe* nfe) override {
        Anotar("ImprimirEVENTOPDF", nfe);
        GravarPDF();
    }
    void ImprimirINUTILIZACAO(TNFe* nfe) override { Anotar("ImprimirINUTILIZACAO", nfe); }
    void ImprimirINUTILIZACAOPDF(TNFe* nfe) override {
        Anotar("ImprimirINUTILIZACAOPDF", nfe);
        GravarPDF();
    }

private:
    void Anotar(const char* operacao, const TNFe* nfe) {
        // A null nfe is recorded as "(lista)", so a test can tell ImprimirDANFE(nota) from
        // ImprimirDANFE(lista).
        Chamadas << QString::fromLatin1(operacao) +
                        (nfe ? QStringLiteral("(nota)") : QStringLiteral("(lista)"));
        IndiceNaUltimaChamada = IndexImpressaoIndividual;
    }
    void GravarPDF() {
        // Without a folder ArquivoPDF keeps its previous value.
        if (PastaPDF.isEmpty())
            return;
        // The number counts all recorded calls, not just the PDF ones: ImprimirDANFE followed by
        // ImprimirDANFEPDF gives danfe-2.pdf. The name is set before the open, so it is there even
        // when the open fails; QFile does not create a missing folder.
        ArquivoPDF = PastaPDF + QStringLiteral("/danfe-%1.pdf").arg(Chamadas.size());
        QFile f(ArquivoPDF);
        if (f.open(QIODevice::WriteOnly))
            f.write("%PDF-1.4\n%%EOF\n");
    }
};

}  // namespace dfe::nfe::testing

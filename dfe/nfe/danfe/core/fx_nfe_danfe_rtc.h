#pragma once

#include <QString>
#include <array>

// The figures the tax-reform DANFE layouts print, read from one note: the issuer's regime,
// the totals grouped as printed (note, ICMS/IPI with FCP/DIFAL and monophasic groups,
// IBS/CBS/IS, ISSQN), the conditions of the optional blocks, the QR-code text and, per item,
// the codes and the bases, rates and values of the old and new taxes. Each query reads the
// note afresh; nothing here prints.

namespace dfe {
struct TgRed;
}

namespace dfe::nfe {

class TNFe;

struct TFxNFeDANFeRTCTributo {
    QString Rotulo;
    double Valor = 0;
};
using TFxNFeDANFeRTCBases = std::array<TFxNFeDANFeRTCTributo, 4>;
// Three rows of two: elements 2r and 2r + 1 form row r.
using TFxNFeDANFeRTCPares = std::array<TFxNFeDANFeRTCTributo, 6>;

struct TFxNFeDANFeRTCItem {
    QString CST, CFOP, NCM, cClassTrib;
    TFxNFeDANFeRTCBases Bases;
    TFxNFeDANFeRTCPares Aliquotas;
    TFxNFeDANFeRTCPares Valores;
};

struct TFxNFeDANFeRTCEmitente {
    QString CRT;
    QString TipoRegimeApuracao;  // always empty in this version
};

struct TFxNFeDANFeRTCTotalNota {
    double vProd = 0, vFrete = 0, vSeg = 0, vDesc = 0, vOutro = 0, vNF = 0;
};

struct TFxNFeDANFeRTCTotalICMSIPI {
    double vBC = 0, vICMS = 0, vBCST = 0, vST = 0, vIPI = 0, vFCP = 0, vFCPST = 0, vICMSUFDest = 0,
           vFCPUFDest = 0, qBCMono = 0, vICMSMono = 0, qBCMonoReten = 0, vICMSMonoReten = 0;
    bool ExibeFCPDifal = false;
    bool ExibeMonofasico = false;
};

struct TFxNFeDANFeRTCTotalIBSCBSIS {
    double vCBS = 0, vIBSUF = 0, vIBSMun = 0, vIS = 0, vIBSMono = 0, vCBSMono = 0,
           vIBSMonoReten = 0, vCBSMonoReten = 0;
    bool ExibeMonofasico = false;
};

struct TFxNFeDANFeRTCISSQN {
    QString IM;
    double vServ = 0, vBC = 0, vISS = 0;
    bool Exibe = false;
};

class TFxNFeDANFeRTC {
public:
    // Raises "NFe não informada" without a note.
    explicit TFxNFeDANFeRTC(const TNFe* ANFe);

    // The effective rate of the reduction group when it exists (a reduction or an effective
    // rate above zero), else the nominal rate.
    static double AliquotaRTC(const TgRed& ARed, double AAliquota);
    // ",0.00" with "." for thousands and "," for decimals.
    static QString FormatarValor(double AValor);
    // ",0.00##" followed by "%".
    static QString FormatarAliquota(double AAliquota);
    // "1 - SIMPLES NACIONAL" and the like.
    static QString DescricaoCRT(int crt);

    TFxNFeDANFeRTCEmitente Emitente() const;
    TFxNFeDANFeRTCTotalNota TotalNota() const;
    TFxNFeDANFeRTCTotalICMSIPI TotalICMSIPI() const;
    TFxNFeDANFeRTCTotalIBSCBSIS TotalIBSCBSIS() const;
    TFxNFeDANFeRTCISSQN ISSQN() const;
    bool ExibeFatura() const;
    bool ExibeTransporte() const;
    QString QRCode() const;
    bool ExibeQRCode() const;
    int QuantidadeItens() const;
    // Item AIndex (zero-based, below QuantidadeItens).
    TFxNFeDANFeRTCItem Item(int AIndex) const;
    QString CSTItem(int AIndex) const;
    // "[NCM ...]" followed by "[cClassTrib ...]", trimmed; empty without both.
    QString ClassificacaoItem(int AIndex) const;

private:
    const TNFe* FNFe;
};

}  // namespace dfe::nfe

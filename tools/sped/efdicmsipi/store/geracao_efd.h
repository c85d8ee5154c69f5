#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/fxutil/texto.h"
#include "tools/sped/efd/core/bloco_e.h"
#include "tools/sped/efdicmsipi/store/dtm_conexao.h"

namespace tools::sped::efd {
class TFxSPEDFiscal;
}

namespace tools::efdicmsipi {

// A run stopped by the user's cancel at one of its progress reports.
class ECancelamentoEfd : public platform::base::EErro {
public:
    ECancelamentoEfd() : EErro(QStringLiteral("Operação cancelada.")) {}
};

// The choices of the generation window, as one record.
struct OpcoesEfdIcmsIpi {
    QDate dataInicial;
    QDate dataFinal;
    // The full path of the file to write.
    QString arquivo;
    // Positions in the window's lists; -1 when no entry is chosen.
    int tipoEscrituracao = 0;  // 0 original, 1 substitute
    int perfil = 0;            // 0 A, 1 B, 2 C
    int atividade = 0;         // 0 industrial, 1 others, 2 the empty entry
    bool entradas = true;
    bool saidas = true;
    bool saidasA1 = true;
    bool cupomFiscal = true;
    bool cupomSat = true;
    bool nfce = true;
    bool cartao = true;
    bool aproveitarIcmsSt = true;
    bool aproveitarIpi = true;
    // The chosen inventory; 0 when none.
    int idInventario = 0;
    // The adjustment typed on the window: the code list's text (its first eight characters
    // are the code), the complementary description and the value.
    QString ajusteCodigo;
    QString ajusteDescricao;
    platform::base::Currency ajusteValor;
    // The setting GerarApuracao.
    bool gerarApuracao = true;
    // The ICMS to pay: the obligation code list's text (its first three characters are the
    // code), the revenue code, the due date and the reference month.
    QString codigoObrigacao = QStringLiteral("000 - ICMS a recolher");
    QString codigoReceita;
    QDate vencimento;
    QDate mesReferencia;
};

// Progress of a step: its text, the number of rows (0 when not known) and the current row.
using ProgressoEfd = std::function<void(const QString& texto, int maximo, int posicao)>;

// The E110 assessment from its source columns and the typed adjustment, by the guide's
// rule: the balance is the debits and their adjustments less the credits, their adjustments
// and the previous credit; a negative balance is carried forward, and deductions above the
// balance add to the credit carried.
struct ApuracaoIcms {
    platform::base::Currency totDebitos, ajDebitos, totAjDebitos, estornosCred, totCreditos,
        ajCreditos, totAjCreditos, estornosDeb, sldCredorAnt, totDed, debEsp;
};
// Adds the typed adjustment to the field its code's fourth character names (0 debit
// adjustments, 1 credit reversals, 2 credit adjustments, 3 debit reversals, 4 deductions,
// 5 special debits); any other character leaves the assessment unchanged.
void AplicarAjusteApuracao(ApuracaoIcms& a, const QString& codigo, platform::base::Currency valor);
void CalcularE110(const ApuracaoIcms& a, tools::sped::efd::TRegistroE110& e110);

// The documents' number of a row: its digits and the upper-case letters of an alphanumeric
// CNPJ; and the digits alone.
using platform::fxutil::DigitosDocumento;
inline QString SoDigitos(const QString& texto) {
    return platform::fxutil::SomenteNumeros(texto);
}

// The generation of one EFD ICMS/IPI file: the database preparation the window runs before
// it, and the filling of blocks 0, C, D, E, H and 1 from the procedures, written through the
// component. Block C is written in passes of a thousand documents, so memory does not grow
// with the period.
class TGeracaoEfdIcmsIpi {
public:
    TGeracaoEfdIcmsIpi(TdtmConexao& dm, tools::sped::efd::TFxSPEDFiscal& fx);

    // The two bars; a cancel is noticed at every row, the reports are at most every 100 ms.
    void SetProgressoGeral(ProgressoEfd p) { progressoGeral_ = std::move(p); }
    void SetProgressoItem(ProgressoEfd p) { progressoItem_ = std::move(p); }
    void SetCancelado(std::function<bool()> c) { cancelado_ = std::move(c); }
    // Documents per pass of block C (1,000).
    void SetDocumentosPorPassada(int n) { documentosPorPassada_ = n < 1 ? 1 : n; }

    // The preparation, each routine in its own transaction: a failure or a cancel rolls back
    // that routine's work; the routines before it stay committed.
    void AjustarProdutos();
    void MarcarNotasSpedFiscal(const OpcoesEfdIcmsIpi& o);
    void RatearAcrescimos(const OpcoesEfdIcmsIpi& o);
    void RatearDescontos(const OpcoesEfdIcmsIpi& o);
    void PreencherInventarioSped(const OpcoesEfdIcmsIpi& o);
    // The four routines the run does before its error guard, in order.
    void Preparar(const OpcoesEfdIcmsIpi& o);

    // Fills and writes the file (the inventory work table first). The component starts
    // cleared; a failure or a cancel leaves no file and an older one untouched. The check
    // messages of the component are in Erros().
    void Gerar(const OpcoesEfdIcmsIpi& o);
    const QStringList& Erros() const { return erros_; }

private:
    void Geral(const QString& texto, int posicao);
    void Item(const QString& texto, int maximo, int posicao);
    void Passada(int& documentos);

    void Bloco_0();
    void Bloco_C();
    int Bloco_C_NotasFiscais();
    int Bloco_C_NotasFiscaisA1();
    int Bloco_C_NFCe();
    int Bloco_C_ECF();
    void Bloco_C_ItensTotalizador(int ecf, const QString& codigo, const QDate& dia);
    void Bloco_C_AnaliticoECF(int ecf, const QString& codigo, const QDate& dia);
    void Bloco_C_CuponsECF(int ecf, const QDate& dia, const QString& textoDia, int posicao,
                           int total);
    int Bloco_C_SAT();
    void Bloco_D();
    void Bloco_E();
    void Bloco_H();
    void Bloco_1();
    void Ratear(TipoRateioCupom tipo, const OpcoesEfdIcmsIpi& o);

    TdtmConexao& dm_;
    tools::sped::efd::TFxSPEDFiscal& fx_;
    OpcoesEfdIcmsIpi o_;
    ProgressoEfd progressoGeral_, progressoItem_;
    std::function<bool()> cancelado_;
    QElapsedTimer relogio_;
    bool relogioIniciado_ = false;
    int documentosPorPassada_ = 1000;
    int documentosNaPassada_ = 0;
    // The ICMS of the lines of the NFC-e block C listed that are marked not cancelled: the
    // NFC-e's share of the assessment's debits.
    platform::base::Currency debitosNFCe_;
    QStringList erros_;
};

}  // namespace tools::efdicmsipi

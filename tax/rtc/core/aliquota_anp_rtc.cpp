/*
 * Compares the ad-rem rates of a fuel code and screens an edited set before it reaches the
 * repository, whose result code is passed back unchanged.
 */
#include "tax/rtc/core/aliquota_anp_rtc.h"

namespace tax {

// Amounts under cleared flags are ignored: IBS 5 and 7, both not informed, compare equal. Units
// are case-sensitive.
bool AliquotasRTCIguais(const TAliquotaRTC& A, const TAliquotaRTC& B) {
    return A.Presente == B.Presente && A.CodigoANP == B.CodigoANP && A.Unidade == B.Unidade &&
           A.IBSInformado == B.IBSInformado && A.CBSInformado == B.CBSInformado &&
           (!A.IBSInformado || A.IBS == B.IBS) && (!A.CBSInformado || A.CBS == B.CBS);
}

int GravarAliquotaANP(IRepositorioAliquotaANP& Repositorio, const QString& Classe,
                      const TAliquotaRTC& Original, TAliquotaRTC Dados, const QDate& Inicio,
                      QString& Mensagem) {
    // Dados is a copy, so the caller's unit stays as typed. Normalising first means the length
    // check sees the final text.
    Dados.Unidade = Dados.Unidade.trimmed().toUpper();
    if (Classe.trimmed().isEmpty() || !Inicio.isValid() || Dados.CodigoANP < 1 ||
        Dados.CodigoANP != Original.CodigoANP || Dados.Unidade.isEmpty() ||
        Dados.Unidade.size() > 6 || (Dados.IBSInformado && Dados.IBS < Currency()) ||
        (Dados.CBSInformado && Dados.CBS < Currency())) {
        Mensagem = mensagens_anp_rtc::kConfira;
        return 0;
    }
    Dados.Presente = true;
    return Repositorio.Gravar(Classe, Inicio, Original, Dados, Mensagem);
}

}  // namespace tax

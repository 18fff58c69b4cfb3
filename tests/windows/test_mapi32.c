/* A stand-in for the mail system's MAPI32.DLL: MAPISendMail writes what it was given to the file
   named by SCORNSMITH_MAPI_LOG, one "field=value" line each, and reports success. */
#include <windows.h>
/* <mapi.h> uses the types of <windows.h>. */
#include <mapi.h>
#include <stdio.h>
#include <stdlib.h>

static const char* Text(const char* text) { return text != NULL ? text : "(null)"; }

__declspec(dllexport) ULONG WINAPI
    MAPISendMail(LHANDLE session, ULONG_PTR parent, lpMapiMessage message, FLAGS flags,
                 ULONG reserved) {
  const char* path = getenv("SCORNSMITH_MAPI_LOG");
  FILE* log = path != NULL ? fopen(path, "a") : NULL;
  if (log == NULL) return MAPI_E_FAILURE;
  fprintf(log, "session=%llu\nparent=%llu\nflags=%lu\nreserved=%lu\n", (unsigned long long)session,
          (unsigned long long)parent, (unsigned long)flags, (unsigned long)reserved);
  fprintf(log, "subject=%s\nnote=%s\nrecipients=%lu\nfiles=%lu\n", Text(message->lpszSubject),
          Text(message->lpszNoteText), (unsigned long)message->nRecipCount,
          (unsigned long)message->nFileCount);
  for (ULONG i = 0; i < message->nRecipCount; ++i) {
    const MapiRecipDesc* to = &message->lpRecips[i];
    fprintf(log, "class=%lu\nname=%s\naddress=%s\n", (unsigned long)to->ulRecipClass,
            Text(to->lpszName), Text(to->lpszAddress));
  }
  fclose(log);
  return SUCCESS_SUCCESS;
}
